#pragma once

#include "frw/math/path.h"
#include "frw/res/font.h"
#include "frw/res/manager_batch.h"
#include "frw/res/sprite.h"
#include "frw/res/ttffont.h"

namespace frw::game {

/// Something that floats over the picture for a moment: it rises and fades out, and is then
/// finished. It follows the scroll, so in a race it keeps its place on the track.
class popup {
public:
    static constexpr float kDefaultSpeed = 60;
    static constexpr float kLifetime = 2;

    popup(const popup&) = delete;
    popup& operator=(const popup&) = delete;
    virtual ~popup() = default;

    /// True once it has faded out. One that is not fading stands still and is never finished.
    virtual bool update(float dt);
    virtual void color(Rgb8 colour) = 0;

    /// Design units a second.
    float speed = kDefaultSpeed;

protected:
    popup() { fadeOut(kLifetime); }

    void fadeOut(float time) { opacity_.start({1, 0}, time); }
    /// The rise and the fade of one step.
    bool float_(res::element& shown, float dt);

private:
    math::path<float> opacity_;
};

/// A number: "1.500", or a negative one in red.
class popupfont : public popup {
public:
    /// In a bitmap font, pushed into that manager.
    popupfont(res::manager& owner, const char* fontPath, int number, Point at);
    /// In a TrueType font of that size.
    popupfont(res::manager& owner, const char* fontPath, int number, Point at, int size);

    bool update(float dt) override;
    void color(Rgb8 colour) override;
    void timeToFadeout(float time) { fadeOut(time); }

    /// Exactly one of the two exists.
    res::font* label() const { return label_.get(); }
    res::ttffont* ttfLabel() const { return ttfLabel_.get(); }

private:
    res::element* shown() const;
    void start(res::manager& owner, int number, Point at);

    Owned<res::font> label_;
    Owned<res::ttffont> ttfLabel_;
};

/// A picture, drawn in a batch.
class popupicon : public popup {
public:
    popupicon(res::managerBatch& batch, const char* frame, Point at);

    bool update(float dt) override;
    void color(Rgb8 colour) override;

    res::sprite* icon() const { return sprite_.get(); }

private:
    Owned<res::sprite> sprite_;
};

}  // namespace frw::game
