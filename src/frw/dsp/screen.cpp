#include "frw/dsp/screen.h"

#include "engine/director.h"

namespace frw::dsp {

screen::screen()
    : width_(static_cast<int>(engine::director().getWinSizeInPixels().width)),
      height_(static_cast<int>(engine::director().getWinSizeInPixels().height)) {
    if (!instance_) instance_ = this;
}

screen::~screen() {
    if (instance_ == this) instance_ = nullptr;
}

void screen::toScreen(Point& point) const {
    const Point ratio = getRatioPosition();
    point = {point.x * ratio.x, point.y * ratio.y};
}

int screen::getBlackBandSize() {
    // The design space is 2:3; what a taller screen has to spare is shared by a band at the top
    // and one at the bottom.
    constexpr float kDesignAspect = kDesignSize.height / kDesignSize.width;
    constexpr float kBands = 2;
    const float spare = float(instance_->height_) - kDesignAspect * float(instance_->width_);
    return spare < 0 ? 0 : static_cast<int>(spare / instance_->getRatioPosition().y / kBands);
}

Point screen::convertUnityToScreenWork(Point fractions) {
    const Size design = instance_->getWorksResolution();
    return {fractions.x * design.width, fractions.y * design.height};
}

Point screen::convertScreenToUnit(Point pixels) {
    return {pixels.x / float(instance_->width_), pixels.y / float(instance_->height_)};
}

}  // namespace frw::dsp
