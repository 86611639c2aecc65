/*
 * Checks the alert box by its pixels and labels: its shade, its panel, the order of waiting
 * alerts, the wrapping of text and the hint's language. A plain grey sprite plays the game, so
 * whatever differs from grey was drawn by the box. Tests open or close alerts, then refresh the
 * box before they look at it.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frw/text/manager.h"
#include "host/desktop/alerts.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using engine::Rgba8;

constexpr Rgba8 kGrey{128, 128, 128, 255};
// 53 / 128 is about 0.41: the shade leaves some two fifths of the game's brightness.
constexpr Rgba8 kShadedGrey{53, 53, 53, 255};
constexpr Rgba8 kPanel{28, 32, 56, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

/// A grey game on a surface of 320 x 480, with the alert box over it.
class AlertBoxTest : public test::EngineTest {
protected:
    AlertBoxTest() : EngineTest({320, 480}) {
        useGamePackage();
        engine::director().setContentScaleFactor(2);
        auto game = engine::make<engine::Sprite>();
        game->initWithTexture(engine::make<engine::Texture>(test::solidImage(1, 1, kGrey)));
        game->setAnchorPoint({});
        game->setContentSize({320, 480});
        // The box is added after the game so that it is drawn over it.
        scene_->addChild(*game);
        scene_->addChild(*box_);
        engine::director().runWithScene(scene_);
    }

    // Refreshing first brings the box in line with the alerts opened or closed since the last
    // picture.
    engine::Image show() {
        box_->refresh();
        return snapshot();
    }

    /// How many pixels of the text's white lie in each column.
    static std::vector<int> whiteByColumn(const engine::Image& image) {
        std::vector<int> columns(image.width);
        // Pixels lie row by row: with a width of 320, index 645 is column 5 of the third row. Only
        // pure white counts, so blended glyph edges are left out.
        for (size_t i = 0; i < image.pixels.size(); ++i)
            if (image.pixels[i] == kWhite) ++columns[i % image.width];
        return columns;
    }

    // Declared before the box, which is built from it and so must be destroyed first.
    Alerts alerts_;
    engine::Ref<AlertBox> box_ = engine::make<AlertBox>(alerts_);
    engine::Ref<engine::Scene> scene_ = engine::make<engine::Scene>();
};

TEST_F(AlertBoxTest, ShadesTheGameUnderAPanelWithItsText) {
    // Without an alert the game shows unshaded, which proves that the shade below comes from
    // opening one.
    EXPECT_EQ(show().at(160, 240), kGrey);
    alerts_.open({"Missing file", "Cannot read track"});
    const engine::Image open = show();
    EXPECT_EQ(open.at(2, 2), kShadedGrey);
    // Just inside the panel's left edge at 24, clear of the text.
    EXPECT_EQ(open.at(30, 240), kPanel);
    const std::vector<int> white = whiteByColumn(open);
    EXPECT_GT(std::accumulate(white.begin(), white.end(), 0), 200) << "the message is shown";
}

TEST_F(AlertBoxTest, ShowsTheNextOneOnceTheFirstIsClosed) {
    alerts_.open({"One", "The first"});
    alerts_.open({"Two", "The second, which is longer"});
    const engine::Image first = show();
    // Refreshing without a change must not alter the picture.
    EXPECT_EQ(show().pixels, first.pixels) << "the same box, drawn again";
    alerts_.closeFront();
    const engine::Image second = show();
    EXPECT_NE(second.pixels, first.pixels);
    EXPECT_EQ(second.at(30, 240), kPanel);
    // The shade goes only when the last alert is closed.
    alerts_.closeFront();
    EXPECT_EQ(show().at(2, 2), kGrey);
}

TEST_F(AlertBoxTest, WrapsALongMessageInsideThePanel) {
    alerts_.open({"Script Error!",
                  "The data of this race is not right, and so the race cannot place the cones and "
                  "the chickens on its track: it runs without them"});
    const std::vector<int> white = whiteByColumn(show());
    // The panel is 272 of the 320 design units wide, in the middle.
    for (int x = 0; x < 320; ++x) {
        // (320 - 272) / 2 = 24 and 24 + 272 = 296, so columns 24 to 295 belong to the panel. White
        // anywhere else is text that ran out of it.
        if (x >= 24 && x < 296) continue;
        EXPECT_EQ(white[x], 0) << "column " << x;
    }
}

TEST_F(AlertBoxTest, SaysHowToCloseItInThePlayersLanguage) {
    frw::text::manager::getInstance()->load("common/texts.xml");
    for (const auto& [language, hint] :
         {std::pair{"de", "Klicken oder eine Taste drücken"}, {"zh", "点击或按任意键"}}) {
        host_.setLanguage(language);
        alerts_.open({"Missing file", "Cannot read track"});
        // The language is switched before the alert opens and the box refreshes, so the hint is
        // looked up in the new one.
        box_->refresh();
        std::vector<std::string> lines;
        for (engine::Node* child : box_->getChildren())
            if (const auto* label = dynamic_cast<engine::BitmapLabel*>(child))
                lines.push_back(label->getString());
        EXPECT_THAT(lines, testing::Contains(hint)) << language;
        // Leaves no alert open for the next language.
        alerts_.closeFront();
    }
    // The text manager is shared, so the loaded texts would otherwise reach later tests.
    frw::text::manager::destroy();
}

}  // namespace
}  // namespace desktop
