#pragma once

#include "engine/scene/node.h"

namespace engine {

/// In units of gravity. Tilting the device's right edge down makes x positive.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

/// A node the size of the window, which can hear the back key and the accelerometer while it runs.
class Layer : public Node {
public:
    Layer();

    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool on) { accelerometerEnabled_ = on; }

    virtual void keyBackClicked() {}
    virtual void didAccelerate(const Acceleration& /*acceleration*/) {}

    void onEnter() override;
    void onExit() override;

private:
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

}  // namespace engine
