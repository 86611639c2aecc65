/*
 * Runs effects on an items manager that belongs to no race and measures how long they last. An
 * effect is created, handed to the manager and stepped a frame at a time until the manager's list
 * is empty. Expected scales and times come from the same game data the effects read, so they
 * follow the configuration.
 */
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/race/effects/fx.h"
#include "game/race/effects/stripe.h"
#include "game/race/race_stage.h"

namespace test {
namespace {

class Effects : public RaceTest {
protected:
    Effects() { items_ = make<GameItemsManager>(nullptr); }

    /// Steps the items, and answers the seconds until they had no effect left; -1 for never.
    float secondsUntilGone(float most = 3) {
        // Time starts at one frame because it is compared and returned after the update it stands
        // for.
        for (float t = kFrame; t < most; t += kFrame) {
            items_->update(kFrame);
            if (items_->effects().empty()) return t;
        }
        return -1;
    }

    Ref<GameItemsManager> items_;
};

TEST_F(Effects, GrowAndFadeAsTheirParametersSay) {
    using Create = std::unique_ptr<fx> (*)(frw::res::managerBatch*, float, float, float);
    struct Case {
        const char* what;
        Create create;
        float factor;
        float firstScale;
        float lastingSeconds;
    };
    // "Taken" has no parameters; an engine's explosion ignores the car's factor.
    const fxParameter& explosion = *gameData().getFxParameter("EngineExplode");
    const fxParameter& nitro = *gameData().getFxParameter("Nitro");
    // The first scale is `scaleIn` * 4 * factor: 0.6 * 4 * 2 = 4.8 for the defaults. The explosion
    // is also given 2, yet starts at `scaleIn` * 4.
    for (const auto [what, create, factor, firstScale, lasting] :
         {Case{"defaults", fxTakeBonus::create, 2, 0.6f * 4 * 2, 0.5f},
          Case{"no factor", fxExplosion::create, 2, float(explosion.scaleIn) * 4,
               float(explosion.speedAlpha) / 2},
          Case{"nitro", fxNitro::create, 1, float(nitro.scaleIn) * 4, 0.15f}}) {
        SCOPED_TRACE(what);
        std::unique_ptr<fx> effect = create(items_.get(), 100, 100, factor);
        // The scale is read before the move, which hands the effect over to the manager.
        EXPECT_FLOAT_EQ(effect->sprite().scale(), firstScale);
        items_->addFx(std::move(effect));
        EXPECT_NEAR(secondsUntilGone(), lasting, 0.05);
    }
}

TEST_F(Effects, AnEffectThatNeverFadesOutStays) {
    // With this value the effect is not removed, so the three seconds run out and the answer is
    // -1.
    gameData().effects.at("Collide").alphaOut = 0.2;
    items_->emit<fxCollide>({0, 0}, 1);
    EXPECT_EQ(secondsUntilGone(), -1);
}

TEST_F(Effects, WheelMarksLieBehindTheWheelsForFiveSecondsAndFade) {
    StripeTyres marks(items_.get(), {100, 100}, {0, -1}, -90);
    float seconds = 0;
    // The marks are a local object, so the test calls their `onUpdate` itself; true means they are
    // finished. The limit of ten seconds ends the loop if they never are.
    while (!marks.onUpdate(kFrame) && seconds < 10) {
        items_->update(kFrame);
        seconds += kFrame;
    }
    EXPECT_NEAR(seconds, 5.5f, 0.1f);
}

TEST(WheelMarks, StandOnEitherSideOfTheAxle) {
    // With y growing downwards this heading points up, and each wheel lies ten units to its side.
    const auto [left, right] = wheelsAt({100, 120}, {0, -1});
    EXPECT_EQ(left, (Point{90, 120}));
    EXPECT_EQ(right, (Point{110, 120}));
}

}  // namespace
}  // namespace test
