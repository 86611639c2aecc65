#pragma once

#include "frw/dsp/screen.h"

/// The game's metrics: one design unit is W / 320 pixels on both axes of every screen, so the
/// 320 x 480 design space keeps its width and is cut or padded at the top and the bottom.
class MyScreen : public frw::dsp::screen {
public:
    /// Also sets the engine's content scale to 640 / W, so that a texel is the same fraction of
    /// the screen everywhere.
    MyScreen();

    Point getRatioPosition() const override { return ratioPosition_; }
    Point getRatioContent() const override { return ratioContent_; }
    Size getWorksResolution() const override { return kDesignSize; }

    /// For a splash picture drawn in metrics of its own; `restore` goes back to the game's.
    void setRatioPosition(Point ratio) { ratioPosition_ = ratio; }
    /// The ratios and the content scale as the constructor set them.
    void restore();

    /// Pixels to a design unit on a screen W pixels wide: W / 320.
    static float unitOf(float width) { return width / kDesignSize.width; }

private:
    Point ratioPosition_;
    Point ratioContent_;
};
