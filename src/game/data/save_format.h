#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct Progress;
struct Tuning;

/// The length of what `encodeSave` gives.
inline constexpr size_t kSaveSize = 24'759;

/// The bytes that both save files share: a magic word, three of the tuning values, the progress.
std::string encodeSave(const Tuning& tuning, const Progress& progress);

/// False, with nothing changed, when the magic word is wrong. Fields beyond the end of a short
/// file keep their values, as does any field that holds an impossible value.
bool decodeSave(std::string_view bytes, Tuning& tuning, Progress& progress);
