#pragma once

#include <cstdint>
#include <initializer_list>

#include "frw/math/path.h"
#include "frw/math/tween.h"

namespace frw::res {

/// A start delay that means at once.
inline constexpr float kNoDelay = -1;

/// Truncates to an integer and keeps its low eight bits, as opacities and colours are stored.
uint8_t lowByte(float value);

/// The paths and tweens of one element, each with a start delay and an end callback.
class Animator {
public:
    /// What shows the animated values.
    class Target {
    public:
        virtual void showAlpha(float alpha) = 0;
        virtual void showScale(float scale) = 0;
        virtual void showRotation(float degrees) = 0;
        virtual void showColour(RgbaF colour) = 0;
        virtual void showPosition(Point position) = 0;

    protected:
        ~Target() = default;
    };

    /// Starting it anew, or stopping it, drops the end callback without calling it.
    template <class Curve>
    struct Track {
        template <class... Arguments>
        void start(CallAction callback, float wait, Arguments... arguments) {
            curve.start(arguments...);
            end = std::move(callback);
            delay = wait;
        }
        void stop() {
            curve.reset();
            end = nullptr;
        }
        bool isActive() const { return !curve.done(); }

        Curve curve;
        float delay = 0;
        CallAction end;
    };

    void updatePulse(Target& target, float dt);
    void updateTweens(Target& target, float dt);
    void updatePaths(Target& target, float dt);
    /// All but the pulse.
    void stop();

    Track<math::path<float>> scalePath, rotationPath, alphaPath;
    Track<math::path<RgbaF>> colourPath;
    Track<math::path<Point>> positionPath;
    Track<math::tween<float>> alphaTween, scaleTween;
    Track<math::tween<RgbaF>> colourTween;
    Track<math::tween<Point>> positionTween;
    math::path<float> pulse;
};

}  // namespace frw::res
