/*
 * Gives the picture tests their plain colours, ways to measure a picture, and a stage to draw on.
 * A test adds nodes to the running scene, takes a snapshot and compares pixels. Nodes are placed
 * with y upwards, but pixels are counted from the top left corner.
 */
#pragma once

#include <algorithm>

#include "engine/director.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace test {

inline constexpr engine::Rgba8 kNothing{0, 0, 0, 255};
inline constexpr engine::Rgba8 kRedPixel{255, 0, 0, 255};
inline constexpr engine::Rgba8 kGreenPixel{0, 255, 0, 255};
inline constexpr engine::Rgba8 kBluePixel{0, 0, 255, 255};
inline constexpr engine::Rgba8 kWhitePixel{255, 255, 255, 255};

inline int count(const engine::Image& image, engine::Rgba8 colour) {
    return static_cast<int>(std::ranges::count(image.pixels, colour));
}

/// The smallest rectangle, in view coordinates, that holds every pixel that is not black.
inline engine::Rect inkedArea(const engine::Image& image) {
    // The edges start inside out so that the first inked pixel sets all four. A black picture of
    // 100 x 100 therefore gives a size of -100 x -100.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int i = 0; i < image.width * image.height; ++i) {
        if (image.pixels[i] == kNothing) continue;
        const int x = i % image.width, y = i / image.width;
        // Right and bottom lie one past the last pixel, so a single pixel measures 1 x 1.
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
    return {{float(left), float(top)}, {float(right - left), float(bottom - top)}};
}

/// Red and green above blue and white.
inline engine::Image quarters() {
    return {2, 2, {kRedPixel, kGreenPixel, kBluePixel, kWhitePixel}};
}

/// An empty scene runs on a surface of 100 x 100.
class StageTest : public EngineTest {
protected:
    static constexpr engine::Point kMiddle{50, 50};

    // scene_ is declared last but is still made before this body runs, as members are initialised
    // first.
    StageTest() : EngineTest({100, 100}) { engine::director().runWithScene(scene_); }

    template <class T>
    engine::Ref<T> add(int z = 0) {
        const auto node = engine::make<T>();
        node->setPosition(kMiddle);
        scene_->addChild(*node, z);
        return node;
    }

    engine::Ref<engine::Sprite> addSprite(engine::Image image, int z = 0) {
        const auto sprite = add<engine::Sprite>(z);
        sprite->initWithTexture(engine::make<engine::Texture>(std::move(image)));
        return sprite;
    }

    engine::Ref<engine::Scene> scene_ = engine::make<engine::Scene>();
};

}  // namespace test
