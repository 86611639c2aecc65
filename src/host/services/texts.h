#pragma once

#include <string>
#include <string_view>

#include "frw/text/format.h"

namespace host::services {

/// A text of the game's table that the host shows itself, with the English that stands in while
/// the game's texts are not loaded: a box can open before the game has read them.
struct HostText {
    unsigned id;
    std::string_view english;
};

/// A text of the game on one line in the player's language, or `otherwise` when it has none.
std::string gameText(unsigned id, std::string_view otherwise);

inline std::string said(HostText text) {
    return gameText(text.id, text.english);
}

/// With its placeholders filled as the game fills them, for a translation may move them.
template <class... Arguments>
std::string said(HostText text, const Arguments&... arguments) {
    return frw::text::format(said(text), arguments...);
}

namespace texts {
inline constexpr HostText kServiceTitle{9102, "Online game service"};
inline constexpr HostText kSignedInAs{9103, "Signed in as %s"};
inline constexpr HostText kTotalAndRank{9104, "Total score %s, rank %d"};
inline constexpr HostText kNoTotal{9105, "No total score yet"};
inline constexpr HostText kAchievementCount{9106, "Achievements: %d of %d"};
inline constexpr HostText kAchievementsTitle{9107, "Achievements"};
inline constexpr HostText kUnlockedCount{9108, "%d of %d unlocked"};
inline constexpr HostText kTotalBoard{9109, "Total score"};
inline constexpr HostText kReverseTrack{9110, "%s (reverse)"};
inline constexpr HostText kNoScores{9111, "No scores yet"};
inline constexpr HostText kCloseHint{9112, "Click or press a key"};
}  // namespace texts

}  // namespace host::services
