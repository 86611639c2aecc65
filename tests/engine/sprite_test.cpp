/*
 * Covers sprites and what is built from them: frames of a sheet, batches, animations, progress
 * timers and particles. Most tests put small pictures of plain colours on the 100 x 100 stage,
 * draw them and work out which pixels must have which colour. Frames, textures and particle files
 * are written into the package first, because the sprites find them there by path or by name. Some
 * tests read the log as well, where refused files and frames are named.
 */
#include <gmock/gmock.h>
#include <stb_image_write.h>

#include "engine/render/texture_cache.h"
#include "engine/scene/action.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite_batch.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;

class Sprites : public StageTest {
protected:
    /// A sheet that is red but for the green frame "inner", 4 x 4, in its middle.
    void loadSheet() {
        Image image = solidImage(8, 8, kRedPixel);
        // The green square covers x and y from 2 to 5: i = 0 gives index 18, which is (2, 2), and
        // i = 15 gives 45, which is (5, 5). The red around it shows up as soon as drawing strays
        // over the frame's edge.
        for (int i = 0; i < 16; ++i) image.pixels[(2 + i / 4) * 8 + 2 + i % 4] = kGreenPixel;
        writePackageImage("art/sheet.png", image);
        // The texture's name is relative to the sheet's own directory. "outside" runs from x = 6
        // to 10 in an image 8 wide, so it is left out, yet the sheet as a whole still loads.
        writePackageFile("art/sheet.plist", R"(<plist><dict>
            <key>texture</key><string>sheet.png</string>
            <key>frames</key><dict>
              <key>inner</key><dict><key>x</key><integer>2</integer><key>y</key><integer>2</integer>
                <key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict>
              <key>corner</key><dict>
                <key>width</key><integer>2</integer><key>height</key><integer>2</integer></dict>
              <key>outside</key><dict><key>x</key><integer>6</integer>
                <key>width</key><integer>4</integer><key>height</key><integer>2</integer></dict>
            </dict></dict></plist>)");
        ASSERT_TRUE(spriteFrameCache().addSheet("art/sheet.plist"));
    }

    // Needs loadSheet first, since find gives null for a name it does not hold.
    Ref<Sprite> addFrame(std::string_view name) {
        const auto sprite = add<Sprite>();
        sprite->initWithSpriteFrame(spriteFrameCache().find(name));
        return sprite;
    }
};

TEST_F(Sprites, OfASheetAreOnlyThoseWithinItsImage) {
    loadSheet();
    EXPECT_NE(spriteFrameCache().find("inner"), nullptr);
    EXPECT_EQ(spriteFrameCache().find("outside"), nullptr);
    EXPECT_THAT(
        log_, testing::AllOf(testing::HasSubstr("outside"), testing::HasSubstr("art/sheet.plist")));
}

TEST_F(Sprites, AreUprightTurnClockwiseAndFlip) {
    const auto sprite = addSprite(quarters());
    sprite->setScale(40);
    // At scale 40 the four texels cover 10 to 90 both ways, so (30, 30) is the middle of the top
    // left one.
    const auto topLeft = [&](const char* name) { return snapshot(name).at(30, 30); };
    EXPECT_EQ(topLeft("sprite"), kRedPixel);
    sprite->setRotation(90);
    EXPECT_EQ(topLeft("sprite-turned"), kBluePixel);
    sprite->setRotation(0);
    sprite->setFlipX(true);
    EXPECT_EQ(topLeft(""), kGreenPixel);
    sprite->setFlipY(true);
    EXPECT_EQ(topLeft(""), kWhitePixel);
}

TEST_F(Sprites, FollowTheContentScaleTheirAnchorAndTheirParent) {
    director().setContentScaleFactor(2);
    const auto parent = add<Node>();
    parent->setScale(2);
    const auto sprite = addSprite(solidImage(20, 10, kWhitePixel));
    parent->addChild(*sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({5, 10});
    // 20 x 10 texels are 10 x 5 points at a content scale of 2, and the parent doubles them. The
    // lower left corner is at 50 + 2 x 5 = 60 and 50 + 2 x 10 = 70 from below, so the top edge is
    // 100 - 70 - 10 = 20 from above.
    EXPECT_EQ(inkedArea(snapshot()), (Rect{{60, 20}, {20, 10}}));
    // The way back: (70 - 60) / 2 = 5 and (74 - 70) / 2 = 2.
    EXPECT_EQ(sprite->convertToNodeSpace({70, 74}), (Point{5, 2}));
}

TEST_F(Sprites, BlendByColourOpacityAndTheirOwnAlpha) {
    addSprite(solidImage(10, 10, kBluePixel));
    const auto sprite = addSprite(solidImage(10, 10, {255, 255, 255, 128}));
    sprite->setColor(kRed);
    sprite->setOpacity(128);
    const Rgba8 pixel = snapshot().at(50, 50);
    // The texture's alpha and the opacity multiply: 128/255 twice is about 0.25. Red becomes 255 x
    // 0.25, about 64, and the blue beneath keeps the rest, about 191.
    EXPECT_NEAR(pixel.r, 64, 1);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.b, 191, 1);
}

TEST_F(Sprites, DrawByZOrderThenByArrival) {
    const auto red = addSprite(solidImage(10, 10, kRedPixel), 1);
    const auto green = addSprite(solidImage(10, 10, kGreenPixel), 1);
    addSprite(solidImage(10, 10, kBluePixel), 0);
    EXPECT_EQ(snapshot().at(50, 50), kGreenPixel);
    // Setting the z it already has counts as a new arrival, which brings red in front of green.
    red->setZOrder(1);
    EXPECT_EQ(snapshot().at(50, 50), kRedPixel);
    red->removeFromParent();
    green->setVisible(false);
    EXPECT_EQ(snapshot().at(50, 50), kBluePixel);
}

TEST_F(Sprites, OfOneTextureShareADrawCallInOrOutOfABatch) {
    loadSheet();
    const auto batch = add<SpriteBatch>();
    ASSERT_TRUE(batch->initWithFile("art/sheet.png", 2));
    // add puts the batch in the middle, and its children are placed relative to it. At the origin,
    // they land in the middle of the view.
    batch->setPosition({});
    for (int i = 0; i < 100; ++i) batch->addChild(*addFrame("inner"));
    addFrame("corner");
    snapshot();
    EXPECT_EQ(renderer().drawCalls(), 1);
    // A sprite with another texture now stands between two from the sheet. Drawing order must be
    // kept, so the sheet's sprites need one call before it and one after.
    addSprite(quarters());
    addFrame("inner");
    snapshot();
    EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(Sprites, NeverShowANeighbouringFrameAndNeitherDoProgressTimers) {
    loadSheet();
    const auto sprite = addFrame("inner");
    const auto timer = add<ProgressTimer>();
    const auto cut = make<Sprite>();
    cut->initWithSpriteFrame(spriteFrameCache().find("inner"));
    timer->initWithSprite(cut);
    timer->setPercentage(70);
    for (Node* node : std::initializer_list<Node*>{sprite.get(), timer.get()}) {
        // One of the two is shown at a time, so that neither can cover up a mistake of the other.
        sprite->setVisible(node == sprite.get());
        timer->setVisible(node == timer.get());
        int shown = 0;
        for (int i = 0; i < 200; ++i) {
            const auto n = static_cast<float>(i);
            // The timer's frame comes from the same sheet, so the sampling set on this texture
            // holds for both. The remainders by 4, 2 and 3 mix sampling, timer type and turning,
            // while the scale grows from 0.3 to 20.2 and the position moves by parts of a pixel.
            sprite->getTexture()->setSampling(i % 4 == 3 ? Sampling::Linear : Sampling::Nearest);
            timer->setType(i % 2 ? ProgressTimer::Type::Radial : ProgressTimer::Type::Bar);
            node->setScale(0.3f + n / 10);
            node->setRotation(i % 3 ? n * 7.3f : 0);
            node->setPosition(kMiddle + Point{n / 16, n / 32});
            const Image image = snapshot();
            shown += count(image, kGreenPixel) > 0;
            // A pixel that is neither pure green nor black would hold some of the red around the
            // frame.
            ASSERT_EQ(count(image, kGreenPixel) + count(image, kNothing), 100 * 100) << i;
        }
        // An empty picture would pass the check above, so nearly all 200 must show some green.
        EXPECT_GT(shown, 190);
    }
}

TEST_F(Sprites, LookTheSameAfterTheContextIsLost) {
    addSprite(quarters())->setScale(30);
    const Image before = snapshot();
    loseContext();
    EXPECT_TRUE(snapshot() == before);
    // Two blank pictures would be equal too, so this makes sure that there was something to lose.
    EXPECT_EQ(count(before, kRedPixel), 30 * 30);
}

TEST_F(Sprites, TellAnImagesFormatFromItsContent) {
    const Image blue = solidImage(8, 8, kBluePixel);
    std::string jpeg;
    stbi_write_jpg_to_func(
        [](void* to, void* data, int size) {
            // The writer may hand over the file in several pieces, so each is appended.
            static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
        },
        &jpeg, blue.width, blue.height, 4, blue.pixels.data(), 95);
    writePackageFile("track", jpeg);
    writePackageFile("picture.jpg", solidImage(8, 8, kGreenPixel).encodePng());
    writePackageFile("words.png", "a picture of a car");

    const auto fromJpeg = add<Sprite>();
    ASSERT_TRUE(fromJpeg->initWithFile("track"));
    fromJpeg->setScale(4);
    const Rgba8 pixel = snapshot().at(50, 50);
    // JPEG does not keep colours exactly, so the blue is checked within a margin.
    EXPECT_TRUE(pixel.b > 240 && pixel.r < 16 && pixel.g < 16) << testing::PrintToString(pixel);
    EXPECT_TRUE(add<Sprite>()->initWithFile("picture.jpg"));
    EXPECT_FALSE(add<Sprite>()->initWithFile("words.png"));
    EXPECT_THAT(log_, testing::HasSubstr("words.png"));
}

TEST_F(Sprites, AnUnusedTextureGoesSoThatItsPathCanHoldAnotherPicture) {
    writePackageImage("track", solidImage(4, 4, kRedPixel));
    ASSERT_TRUE(add<Sprite>()->initWithFile("track"));
    writePackageImage("track", solidImage(4, 4, kGreenPixel));
    textureCache().removeUnusedTextures();
    ASSERT_TRUE(add<Sprite>()->initWithFile("track"));
    // The first sprite still uses the old texture, so it was not removed, and the second got it
    // again from the cache although the file has changed.
    EXPECT_EQ(snapshot().at(50, 50), kRedPixel);

    scene_->removeAllChildren();
    textureCache().removeUnusedTextures();
    ASSERT_TRUE(add<Sprite>()->initWithFile("track"));
    EXPECT_EQ(snapshot().at(50, 50), kGreenPixel);
}

TEST_F(Sprites, AnimateOnceOrForEver) {
    loadSheet();
    const Animation animation{
        {{spriteFrameCache().find("corner"), 0.25f}, {spriteFrameCache().find("inner"), 0.5f}}};
    auto once = add<Sprite>();
    const auto looping = add<Sprite>();
    int ends = 0;
    once->runAction(sequence(animate(animation, Repeat::Once), call(CallAction([&] { ++ends; }))));
    looping->runAction(animate(animation, Repeat::Forever));

    step(1, 0.125f);
    EXPECT_EQ(once->getDisplayFrame()->getName(), "corner");
    // One round lasts 0.25 + 0.5 = 0.75 seconds. Five steps make 0.625, still short of that; seven
    // make 0.875, so the call has run once and the endless animation is back at "corner".
    step(4, 0.125f);
    EXPECT_EQ(ends, 0);
    step(2, 0.125f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(once->getDisplayFrame()->getName(), "inner");
    EXPECT_EQ(once->numberOfRunningActions(), 0);
    EXPECT_EQ(looping->getDisplayFrame()->getName(), "corner");
}

TEST_F(Sprites, AProgressTimerShowsTheRightQuarters) {
    const auto sprite = make<Sprite>();
    sprite->initWithTexture(make<Texture>(quarters()));
    const auto timer = add<ProgressTimer>();
    timer->initWithSprite(sprite);
    timer->setScale(40);

    struct Case {
        ProgressTimer::Type type;
        Point midpoint;
        bool reverse;
        float percentage;
        Rect area;
    };
    using enum ProgressTimer::Type;
    // The bar grows in width alone and keeps its full height.
    timer->setBarChangeRate({1, 0});
    // The picture covers 10 to 90 both ways. A quarter of a bar is 20 wide and starts at the side
    // its midpoint names; a radial timer runs clockwise from the top unless reversed. 150 percent
    // shows no more than the whole.
    for (const Case& c : {Case{Radial, {0.5f, 0.5f}, false, 25, {{50, 10}, {40, 40}}},
                          Case{Radial, {0.5f, 0.5f}, true, 50, {{10, 10}, {40, 80}}},
                          Case{Bar, {0, 0.5f}, false, 25, {{10, 10}, {20, 80}}},
                          Case{Bar, {1, 0}, false, 25, {{70, 10}, {20, 80}}},
                          Case{Radial, {0.5f, 0.5f}, false, 150, {{10, 10}, {80, 80}}}}) {
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        EXPECT_EQ(inkedArea(snapshot()), c.area);
    }
    EXPECT_EQ(snapshot().at(70, 30), kGreenPixel);
}

TEST_F(Sprites, ParticlesMoveOnlyWhenUpdatedAndTheirSystemLeavesWhenDone) {
    loadSheet();
    writePackageFile("burst.plist", R"(<plist><dict><key>frame</key><string>inner</string>
        <key>maxParticles</key><integer>30</integer><key>duration</key><real>0.25</real>
        <key>emissionRate</key><real>400</real><key>life</key><real>1</real>
        <key>angle</key><real>90</real><key>angleVariance</key><real>60</real>
        <key>speed</key><real>60</real><key>speedVariance</key><real>15</real>
        <key>spinVariance</key><real>200</real>
        <key>startSize</key><real>6</real><key>endSize</key><real>2</real></dict></plist>)");
    // A weak reference leaves the scene as the only owner, so the system can really go once it is
    // done.
    const WeakRef<ParticleSystem> system = add<ParticleSystem>().get();
    ASSERT_TRUE(system.get()->initWithFile("burst.plist"));
    system.get()->setAutoRemoveOnFinish(true);
    step(10);
    EXPECT_EQ(system.get()->getParticleCount(), 0u);

    for (int i = 0; i < 15; ++i) system.get()->update(kFrame);
    // The rate asks for 400 x 0.25 = 100 particles, but maxParticles stops them at 30.
    EXPECT_EQ(system.get()->getParticleCount(), 30u);
    const Rect area = inkedArea(snapshot("particles"));
    // They fly within 60 degrees of straight up, and y counts downwards in the picture, so they
    // stay above the middle.
    EXPECT_LT(area.maxY(), kMiddle.y);
    EXPECT_GT(area.size.width, 30);

    // The system may be destroyed during any update, so it is looked up again before each.
    for (int i = 0; i < 25 && system.get(); ++i) system.get()->update(kFrame);
    EXPECT_EQ(system.get(), nullptr);
}

TEST_F(Sprites, AParticleFileIsHeldToSaneAmountsAndOneNestedTooDeepIsRefused) {
    loadSheet();
    // A few digits too many ask for tens of thousands of particles in the first frame.
    writePackageFile("typo.plist", R"(<plist><dict><key>frame</key><string>inner</string>
        <key>maxParticles</key><integer>100000</integer><key>duration</key><real>10</real>
        <key>emissionRate</key><real>1000000</real><key>life</key><real>100</real></dict></plist>)");
    const Ref<ParticleSystem> system = add<ParticleSystem>();
    ASSERT_TRUE(system->initWithFile("typo.plist"));
    system->update(kFrame);
    // One update may emit what the fastest rate allows for its time, plus one for a fraction
    // carried over.
    EXPECT_LE(system->getParticleCount(), size_t(ParticleSystem::kFastestEmission * kFrame) + 1);
    for (int i = 0; i < 40; ++i) system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), size_t(ParticleSystem::kMostParticles));
    EXPECT_THAT(log_, testing::HasSubstr("typo.plist asks for maxParticles"));

    std::string deep = "<plist><dict><key>frame</key><string>inner</string><key>x</key>";
    // These arrays are never closed. A parser that calls itself for each level would go 40,000
    // calls deep.
    for (int i = 0; i < 40'000; ++i) deep += "<array>";
    writePackageFile("deep.plist", deep);
    EXPECT_FALSE(add<ParticleSystem>()->initWithFile("deep.plist"));
    EXPECT_THAT(log_, testing::HasSubstr("deep.plist is missing or damaged"));
}

}  // namespace
}  // namespace test
