/*
 * Drives the menu, the bonus game and the controls editor through their panels and, at each stop,
 * walks the running scene's node tree to check where its labels lie. Each test runs once for each
 * pair of size and language listed at the end. The order of the presses matters: a button can be
 * pressed only on the panel that the press before it has brought up.
 */
#include <fmt/core.h>

#include "frw/res/font.h"
#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/menu/scene_menu.h"
#include "game/screens/screens_test.h"

// Every screen on three shapes of surface and in the languages with the longest texts and other
// alphabets. With VEXORIA_SNAPSHOTS naming a folder, each screen is also saved there as a picture.

namespace {

struct Surface {
    Size size;
    const char* language;
};

class Look : public test::ScreensTest, public testing::WithParamInterface<Surface> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the constructor can already
    // read it, and each test body starts on its own surface.
    Look() { restartOn(GetParam().size, GetParam().language); }

    /// Saves the screen, and checks that no text that shows runs off it.
    void look(const std::string& screen) {
        // Gives names such as "menu-main-640x960-en". Size and language are both needed, as each
        // size is listed with two languages.
        snapshot(fmt::format("{}-{}x{}-{}", screen, static_cast<int>(GetParam().size.width),
                             static_cast<int>(GetParam().size.height), GetParam().language));
        const Rect bounds{{}, GetParam().size};
        visit(running(), [&](engine::Node& node) {
            const auto* label = dynamic_cast<const frw::res::font*>(&node);
            if (!label || !isShowing(node) || label->alpha() < 0.5f) return;
            const Rect rect = label->rect();
            // Wholly off the screen is where an element waits or goes when it is done.
            if (rect.size.width <= 0 || rect.size.height <= 0 || rect.maxX() < 0 ||
                rect.minX() > bounds.maxX() || rect.maxY() < 0 || rect.minY() > bounds.maxY())
                return;
            // One unit of slack on each side: on a surface 640 wide, a label from -1 to 641 passes
            // and one that reaches 642 fails.
            EXPECT_TRUE(rect.minX() >= -1 && rect.maxX() <= bounds.maxX() + 1 &&
                        rect.minY() >= -1 && rect.maxY() <= bounds.maxY() + 1)
                << screen << ": \"" << label->getString() << "\" at " << rect.origin.x << ", "
                << rect.origin.y << " size " << rect.size.width << " x " << rect.size.height;
        });
    }

private:
    // A node keeps its own visible flag when a panel above it is hidden, so the whole chain up to
    // the root is asked.
    static bool isShowing(const engine::Node& node) {
        for (const engine::Node* at = &node; at; at = at->getParent())
            if (!at->isVisible()) return false;
        return true;
    }
    template <class Visit>
    static void visit(engine::Node& node, const Visit& visitor) {
        visitor(node);
        for (engine::Node* child : node.getChildren()) visit(*child, visitor);
    }
};

TEST_P(Look, TheMenuScreens) {
    // Points still pending would be counted into the total while the race list shows; with none,
    // the total stays at seven digits.
    data().pendingScore = 0;
    data().totalScore = 1'234'567;
    enter("SceneMenu");
    stepSeconds(3);
    look("menu-main");
    press<buttonPlay>();
    look("menu-modes");
    press<ButtonArcade>();
    look("menu-tracks");
    press<buttonTrackPlay>();
    look("menu-cars");
    // Three steps on from the first car lead to index 3, which needs a gold cup, so play brings up
    // the refusal.
    press<buttonCarsNext>(0.3f);
    press<buttonCarsNext>(0.3f);
    press<buttonCarsNext>(0.5f);
    press<buttonCarsPlay>(1);
    look("menu-car-locked");
    tap({300, 150});
    stepSeconds(1.5f);
    press<buttonCarsBack>();
    press<buttonTrackBack>();
    press<buttonBackGames>();
    press<buttonOptions>();
    look("menu-options");
    press<buttonOptionsBack>();
    press<buttonBack>();
    look("menu-exit");
    press<buttonExitNo>();
    // Called directly, so that no cup has to be won first. The cast holds because the test has not
    // left the menu's scene.
    static_cast<SceneMenu&>(running()).showUnlock(3);
    stepSeconds(1.5f);
    look("menu-unlock");
}

TEST_P(Look, TheBonusGameAndTheEditor) {
    enter("SceneBonus");
    stepSeconds(0.8f);
    look("bonus-instructions");
    press<BonusInfoContinue>(0.5f);
    look("bonus-sweep");
    tap({160, 400});
    stepSeconds(4);
    look("bonus-result");
    enter("SceneCustomControl");
    stepSeconds(0.5f);
    look("editor");
}

INSTANTIATE_TEST_SUITE_P(Screens, Look,
                         testing::Values(Surface{{640, 960}, "en"}, Surface{{720, 1280}, "de"},
                                         Surface{{768, 1024}, "ru"}, Surface{{640, 960}, "zh"},
                                         Surface{{720, 1280}, "ru"}, Surface{{768, 1024}, "de"}),
                         [](const testing::TestParamInfo<Surface>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique: "640x960_en".
                             return fmt::format("{}x{}_{}", static_cast<int>(info.param.size.width),
                                                static_cast<int>(info.param.size.height),
                                                info.param.language);
                         });

}  // namespace
