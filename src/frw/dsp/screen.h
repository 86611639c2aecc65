#pragma once

#include "frw/core/types.h"

namespace frw::dsp {

/// The surface and the design space, and how to get from one to the other. A game derives its own
/// and gives the ratios. The first one made is the instance for as long as it lives.
class screen {
public:
    static constexpr Size kDesignSize{320, 480};

    screen();
    screen(const screen&) = delete;
    screen& operator=(const screen&) = delete;
    virtual ~screen();

    static screen* getInstance() { return instance_; }

    /// Pixels to a design unit, on each axis.
    virtual Point getRatioPosition() const = 0;
    virtual Point getRatioContent() const = 0;
    virtual Size getWorksResolution() const { return kDesignSize; }

    /// The offset of the letterbox bands.
    virtual Point getBlackBand() const { return blackBand_; }
    virtual void enableGfxBlackBand() { gfxBlackBand_ = true; }
    virtual void disableGfxBlackBand() { gfxBlackBand_ = false; }
    virtual bool isGfxBlackBand() const { return gfxBlackBand_; }

    /// A small screen: exactly 320 or 240 pixels wide.
    virtual bool isSD() const { return width_ == 320 || width_ == 240; }
    /// From design units to pixels.
    virtual void toScreen(Point& point) const;

    /// In pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    Point center() const { return {float(width_ / 2), float(height_ / 2)}; }

    /// The height in design units of each of the two bands that pad a screen taller than 2:3.
    static int getBlackBandSize();
    /// From fractions of the screen to design units.
    static Point convertUnityToScreenWork(Point fractions);
    /// From pixels to fractions of the screen.
    static Point convertScreenToUnit(Point pixels);

protected:
    Point blackBand_;

private:
    static inline screen* instance_ = nullptr;

    int width_;
    int height_;
    bool gfxBlackBand_ = true;
};

}  // namespace frw::dsp
