#pragma once

#include <string_view>

/// The achievements that the online game service did not take, in the file "achievemetssafe": a
/// 32-bit count, then each identifier in a zero-padded field of 256 bytes.
namespace frw::game::unsent {

/// At most so many fit the file.
inline constexpr int kMostIdentifiers = 63;
/// Including the zero that ends it.
inline constexpr int kField = 256;

/// Adds the identifier once. One that does not fit a field, or a full list, changes nothing.
void remember(std::string_view id);
/// Empties the list, and submits what it held in its order. Those that fail again come back.
void resubmit();

}  // namespace frw::game::unsent
