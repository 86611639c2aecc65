/*
 * Turns the director's transition types into transitions that the engine can play, and adds one
 * effect of its own. The types go through a table indexed by their number, and the result pairs
 * the duration with the effect found there. The extra effect is a function that the engine calls
 * with the progress to draw both scenes.
 */
#include "frw/core/transitions.h"

#include <iterator>

namespace frw::core {

// The order of the table must follow the enum, since a type is found by position alone. Some kinds
// appear twice: types 8 and 34 both give FlipHorizontal.
std::optional<engine::Transition> transitionOf(director::TransitionType type, float duration) {
    using enum engine::TransitionKind;
    // From type 1 on.
    static constexpr engine::TransitionKind kKinds[] = {CrossFade,
                                                        Fade,
                                                        FadeTilesFromBottomLeft,
                                                        FadeTilesFromTopRight,
                                                        FadeRowsUp,
                                                        FadeRowsDown,
                                                        FlipAngular,
                                                        FlipHorizontal,
                                                        FlipVertical,
                                                        JumpZoom,
                                                        MoveInFromBottom,
                                                        MoveInFromLeft,
                                                        MoveInFromRight,
                                                        MoveInFromTop,
                                                        PageTurnForwards,
                                                        PageTurnBackwards,
                                                        Reveal,
                                                        RevealHorizontal,
                                                        RevealInsideOut,
                                                        RevealOutsideIn,
                                                        RevealCounterClockwise,
                                                        RevealClockwise,
                                                        RevealVertical,
                                                        RotateZoom,
                                                        ShrinkGrow,
                                                        SlideInFromBottom,
                                                        SlideInFromLeft,
                                                        SlideInFromRight,
                                                        SlideInFromTop,
                                                        SplitColumns,
                                                        SplitRows,
                                                        TurnOffTiles,
                                                        ZoomFlipAngular,
                                                        FlipHorizontal,
                                                        FlipVertical,
                                                        Plain,
                                                        Fade};
    // Catches a type added or removed on one side only. It compares the count, not the order, so
    // swapped entries would still compile.
    static_assert(std::ssize(kKinds) == static_cast<int>(director::TransitionType::DefaultFade));

    const int number = static_cast<int>(type);
    // The enum can hold any int, so both ends are checked before indexing: -1, 0 and 38 give no
    // transition, while 1 and 37 are the first and last that do.
    if (number < 1 || number > std::ssize(kKinds)) return std::nullopt;
    // The table starts at type 1, hence the shift: Fade is 2 and reads entry 1.
    return engine::Transition{duration, engine::transitionEffect(kKinds[number - 1])};
}

engine::Transition TransitionMoveOutTL::transitionWithDuration(float duration) {
    // The lambda captures nothing, so it stays valid after this function returns.
    return {duration, [](engine::TransitionStage& stage, float progress) {
                // The incoming scene is shown first, so that the outgoing one lies over it until
                // it has moved away.
                stage.show(engine::Side::Incoming);
                // A progress of 0.25 gives the offset {-0.25, 0.25}, to the left and up by equal
                // fractions.
                stage.showMoved(engine::Side::Outgoing, {-progress, progress});
            }};
}

}  // namespace frw::core
