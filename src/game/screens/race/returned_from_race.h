#pragma once

namespace detail {
inline int returnedFromRaceMark = 0;
}

/// The user data that a race and the bonus game hand through "SceneFakeToMenu" to the menu, which
/// then opens on the tracks menu without its title animation.
inline void* const returnedFromRace = &detail::returnedFromRaceMark;
