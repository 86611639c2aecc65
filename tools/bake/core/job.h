#pragma once

#include <filesystem>
#include <optional>

namespace bake {

/// What one stage of the bake is asked to do.
struct Job {
    std::filesystem::path content;
    std::filesystem::path package;
    /// Where to put enlarged contact sheets and other pictures to review, when they are wanted.
    std::optional<std::filesystem::path> review;
};

}  // namespace bake
