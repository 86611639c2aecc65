#pragma once

#include "engine/scene/progress_timer.h"
#include "frw/math/path.h"
#include "frw/res/font.h"
#include "frw/res/sprite.h"

namespace frw::res {

/// A sprite shown in part, swept round its centre or grown from one side, with an optional label
/// that follows it.
class progress : public overlay<engine::ProgressTimer>, public TextSetter {
public:
    enum class Type { Radial, BarFromLeft, BarFromRight };

    explicit progress(std::string_view name);
    ~progress() override;

    static Ref<progress> create(std::string_view name, Ref<sprite> image);
    /// Without such a frame the bar shows nothing.
    static Ref<progress> create(std::string_view name, std::string_view frameName);

    void init(Ref<sprite> image);
    sprite* image() const { return image_.get(); }
    /// Another value changes nothing.
    void type(Type shape);

    /// A fraction, held between 0 and 1.
    void percentage(float fraction);
    float percentage() const { return getPercentage() / 100; }
    bool isFinished() const;
    /// Fills from empty to full in half that time, as a two-key path does.
    void autoprogress(float time);

    using element::priority;
    void priority(int z) override;
    using element::alpha;
    void alpha(float value) override;
    void scale(float factor) override;
    using element::scale;
    void rotation(float degrees) override;
    using element::rotation;
    void visible(bool shown) override;
    /// In design units.
    Size size() const override;

    using element::position;
    void position(Point point) override;
    /// The image is placed there too.
    void position(float x, float y);

    /// A negative width means the bar's own. The label is black.
    void createLabel(std::string_view fontPath, float width, FontAlign align);
    font* label() const { return label_.get(); }
    void labelPosition(float x, float y) { labelOffset_ = {x, y}; }
    void labelScale(float factor);

    void onPush() override;
    void onPop() override;
    void update(float dt) override;

    /// Off, the design space is stretched over the screen instead of keeping its shape.
    bool ratioPositioning = true;

private:
    void showText(std::string_view plain) override;

    math::path<float> filling_;
    Ref<sprite> image_;
    Owned<font> label_;
    Point labelOffset_;
    Point labelPlacedAt_;
    float labelScale_ = 1;
};

}  // namespace frw::res
