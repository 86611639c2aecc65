#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// Both throw std::runtime_error on failure. Writing makes the directories it needs.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
