/*
 * Draws two crowded scenes from the game's own art and runs every kind of transition from one to
 * the other. The fixture loads the sheets, and its helpers build the scenes from frames, labels
 * and sparks. The test first takes a picture of each scene at rest, then compares each transition,
 * stopped half way, with both. It thereby also checks that the art, the fonts and the effects load
 * and draw without anything being logged.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/bitmap_label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/truetype_label.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;

// Both TrueType fonts are read from where the system installs them, so the test needs them there;
// the bitmap font below comes with the game's package.
constexpr std::string_view kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::string_view kChineseFont = "/usr/share/fonts/opentype/unifont/unifont.otf";
constexpr std::string_view kBitmapFont = "fonts/menu.fnt";

// The order must be that of TransitionKind, because the index is cast to a kind and also picks the
// name used for the trace and the picture.
constexpr const char* kTransitionNames[] = {"plain",
                                            "cross-fade",
                                            "fade",
                                            "tiles-bottom-left",
                                            "tiles-top-right",
                                            "rows-up",
                                            "rows-down",
                                            "flip-angular",
                                            "flip-horizontal",
                                            "flip-vertical",
                                            "zoom-flip",
                                            "jump-zoom",
                                            "move-in-bottom",
                                            "move-in-left",
                                            "move-in-right",
                                            "move-in-top",
                                            "page-forwards",
                                            "page-backwards",
                                            "reveal",
                                            "reveal-horizontal",
                                            "reveal-vertical",
                                            "reveal-inside-out",
                                            "reveal-outside-in",
                                            "reveal-counter-clockwise",
                                            "reveal-clockwise",
                                            "rotate-zoom",
                                            "shrink-grow",
                                            "slide-in-bottom",
                                            "slide-in-left",
                                            "slide-in-right",
                                            "slide-in-top",
                                            "split-columns",
                                            "split-rows",
                                            "turn-off-tiles"};
// This catches a kind added or dropped before the last one, but not two names that have changed
// places.
static_assert(std::size(kTransitionNames) == size_t(TransitionKind::TurnOffTiles) + 1);

/// The game's own sheets and font on a surface of the reference shape. With VEXORIA_SNAPSHOTS
/// naming a directory, each picture is saved there to be looked at.
class Showcase : public EngineTest {
protected:
    Showcase() : EngineTest({320, 480}) {}

    void SetUp() override {
        useGamePackage();
        files().setResourceDirectory("iphone");
        director().setContentScaleFactor(2);
        // A sheet that fails to load is a fatal failure, and GoogleTest then skips the test body,
        // which could not find its frames.
        for (const char* sheet : {"vexoria_game.plist", "vexoria_menugames.plist"})
            ASSERT_TRUE(spriteFrameCache().addSheet(sheet));
    }
    // The loop ends with the last transition half way, so the director is stopped before the
    // fixture goes.
    void TearDown() override { director().stop(); }

    static Ref<Scene> backdrop(Rgb8 colour) {
        const auto scene = make<Scene>();
        const auto ground = make<Sprite>();
        // A white texture takes on exactly the colour it is tinted with, and its 4 x 4 texels are
        // stretched over the window from the lower left corner. The z of -1 below keeps it behind
        // whatever is added at 0 or above.
        ground->initWithTexture(make<Texture>(solidImage(4, 4, kWhitePixel)));
        ground->setAnchorPoint({});
        ground->setContentSize(director().getWinSize());
        ground->setColor(colour);
        scene->addChild(*ground, -1);
        return scene;
    }

    // The default scale of 2 makes up for the content scale factor of 2, so that one texel of the
    // art covers one pixel. A missing frame is reported by name and the scene is still built;
    // ASSERT_TRUE could not be used here, since it needs a function that returns void.
    static Ref<Sprite> frame(Node& parent, std::string_view name, Point at, float scale = 2) {
        const auto sprite = make<Sprite>();
        EXPECT_TRUE(sprite->initWithSpriteFrame(spriteFrameCache().find(name))) << name;
        sprite->setPosition(at);
        sprite->setScale(scale);
        parent.addChild(*sprite);
        return sprite;
    }

    // The arguments go on unchanged to the label's own initWithString, so one helper serves both
    // kinds although they take different lists: a bitmap label a width, a TrueType label a font
    // size and a box.
    template <class Label, class... Arguments>
    static Ref<Label> label(Node& parent, Point at, Arguments&&... arguments) {
        const auto made = make<Label>();
        EXPECT_TRUE(made->initWithString(std::forward<Arguments>(arguments)...));
        made->setPosition(at);
        parent.addChild(*made);
        return made;
    }

    /// Cars, labels of both kinds in two scripts, and a burst of sparks.
    Ref<Scene> paddock() {
        const Ref<Scene> scene = backdrop({30, 60, 110});
        for (int i = 0; i < 6; ++i) {
            // The first car is Car01, upright at x = 40; the last is Car06 at x = 280, turned by
            // 150 degrees.
            const auto car = frame(*scene, fmt::format("Car{:02}", i + 1), {40.0f + i * 48, 440});
            car->setRotation(i * 30.0f);
        }
        frame(*scene, "Chick_Frame1", {40, 380}, 3)->setFlipX(true);
        frame(*scene, "Cone_Idle", {90, 380}, 3);
        frame(*scene, "NitroBonus", {140, 380}, 3);
        frame(*scene, "Oil01", {200, 380}, 3);
        frame(*scene, "Pers05", {270, 380}, 1);

        // Drawn twice as large, so that they wrap against their width as drawn.
        label<BitmapLabel>(*scene, {160, 320},
                           "Bitmap text wraps at the blanks between its words, centred.",
                           kBitmapFont, 300, TextAlign::Centre)
            ->setScale(2);
        // The sentence has no blanks, so it can wrap only between its characters, and its commas
        // and full stop must not begin a line.
        const auto chinese = label<BitmapLabel>(
            *scene, {160, 260}, "在农场和码头上比赛，在中文字之间换车道，第一名最快。", kBitmapFont,
            200, TextAlign::Left);
        chinese->setColor({255, 220, 80});
        chinese->setScale(2);
        label<TrueTypeLabel>(*scene, {160, 200},
                             "TrueType text wraps inside its box, on the right.", kLatinFont, 18,
                             Size{300, 0}, TextAlign::Right);
        label<TrueTypeLabel>(*scene, {160, 140}, "中文的真字体标签也在字符之间换行。", kChineseFont,
                             16, Size{150, 0}, TextAlign::Left)
            ->setColor({120, 255, 160});

        // The effect is written to the writable directory at run time, but its frame "Spark" has
        // to come from one of the sheets loaded in SetUp.
        const std::string sparks = files().getWritablePath() + "sparks.plist";
        replaceFile(sparks, R"(<plist><dict><key>frame</key><string>Spark</string>
            <key>maxParticles</key><integer>60</integer><key>duration</key><real>1</real>
            <key>emissionRate</key><real>120</real><key>life</key><real>0.8</real>
            <key>lifeVariance</key><real>0.3</real><key>angle</key><real>90</real>
            <key>angleVariance</key><real>50</real><key>speed</key><real>90</real>
            <key>speedVariance</key><real>30</real><key>gravityY</key><real>-120</real>
            <key>spinVariance</key><real>300</real><key>startSize</key><real>14</real>
            <key>endSize</key><real>4</real><key>endAlpha</key><real>0.2</real></dict></plist>)");
        const auto burst = make<ParticleSystem>();
        EXPECT_TRUE(burst->initWithFile(sparks));
        burst->setPosition({160, 40});
        scene->addChild(*burst);
        // Stepping the director does not move particles, so the burst is brought on its way by
        // hand. It then stands still, and the scene looks the same at the start of every
        // transition.
        for (int i = 0; i < 20; ++i) burst->update(kFrame);
        return scene;
    }

    /// Something else entirely: portraits and maps on red.
    static Ref<Scene> gallery() {
        const Ref<Scene> scene = backdrop({150, 30, 40});
        for (int i = 0; i < 9; ++i) {
            // Nine maps fill three columns and three rows from the top left. For i = 4 the map is
            // at {160, 280} and its pilot 50 below, at {160, 230}.
            const Point at{60.0f + float(i % 3) * 100, 400.0f - float(i / 3) * 120};
            frame(*scene, fmt::format("TrackMap{:02}", i + 1), at, 1);
            frame(*scene, fmt::format("Pilot{:02}", i + 1), at + Point{0, -50}, 1);
        }
        label<BitmapLabel>(*scene, {160, 30}, "THE OTHER SCENE", kBitmapFont, 0, TextAlign::Left)
            ->setScale(2);
        return scene;
    }
};

TEST_F(Showcase, EveryTransitionHalfWayBetweenTwoRealScenes) {
    // These references keep both scenes alive while the director is stopped and started again for
    // each kind.
    const Ref<Scene> from = paddock(), to = gallery();
    director().runWithScene(to);
    const Image last = snapshot("showcase-gallery");
    director().stop();
    director().runWithScene(from);
    const Image first = snapshot("showcase-paddock");
    // More than half of the 153,600 pixels must differ between the two scenes. Were they alike,
    // the comparisons with each of them below would prove little.
    EXPECT_GT(differingPixels(first, last), 320 * 480 / 2);

    for (size_t kind = 0; kind < std::size(kTransitionNames); ++kind) {
        SCOPED_TRACE(kTransitionNames[kind]);
        // The round before left its transition half way, so each one starts afresh from the first
        // scene.
        director().stop();
        director().runWithScene(from);
        director().replaceScene(to, Transition{1, transitionEffect(TransitionKind(kind))});
        step(1, 0);  // the transition starts at the end of a step
        // Some put the old scene away before they bring the new one in: half-way they show
        // neither, so each is also looked at on its way.
        step(1, 0.3f);
        snapshot(fmt::format("showcase-transition-{:02}-{}-early", kind, kTransitionNames[kind]));
        // 0.3 and 0.2 seconds make 0.5, half of the transition's one second.
        step(1, 0.2f);
        const Image halfWay =
            snapshot(fmt::format("showcase-transition-{:02}-{}", kind, kTransitionNames[kind]));
        EXPECT_GT(differingPixels(halfWay, first), 1000);
        // The plain change has no stage in between and may already show the new scene, so it is
        // compared with the old one alone.
        if (kind != size_t(TransitionKind::Plain)) {
            EXPECT_GT(differingPixels(halfWay, last), 1000);
        }
    }
    EXPECT_EQ(log_, "") << "the game's art loads without a complaint";
}

}  // namespace
}  // namespace test
