#pragma once

#include <string>

#include "frw/res/font.h"
#include "frw/res/manager_batch.h"
#include "frw/res/sprite.h"

namespace frw::game {

/// A speech balloon: it fades in, swells once or again and again, may carry an icon or a text,
/// and fades out when its time is up. It follows the scroll.
class baloon {
public:
    static constexpr size_t kLongestText = 2047;

    /// With a text label when a font is given. A time to live of 0 or less is for ever.
    baloon(res::managerBatch* batch, const char* frame, float pulseTime, bool loop,
           float timeToLive, const char* fontPath);
    /// With an icon: a frame named as the file without its extension, or else the file of that
    /// name in the writable directory.
    baloon(res::managerBatch* batch, const char* frame, const char* iconFile, float pulseTime,
           bool loop, float timeToLive);
    baloon(const baloon&) = delete;
    baloon& operator=(const baloon&) = delete;
    virtual ~baloon();

    /// The icon and the text lie just above.
    virtual void priority(float p);
    /// In design units, for all of it.
    virtual void position(float x, float y);
    virtual Point position() const;
    /// True when it has faded out, or has been destroyed.
    virtual bool update(float dt);
    /// Fades out from where it is, over half a second.
    virtual void hide();
    virtual bool isHide() const;
    /// Shown as it stands, '%' and all; nothing without a label.
    void text(std::string_view plain) { showText(plain); }
    /// Through the checked formatter, so that the pattern may be a translation.
    template <class First, class... Rest>
    void text(std::string_view pattern, const First& first, const Rest&... rest) {
        showText(frw::text::format(pattern, first, rest...));
    }
    /// The manager lets it go at its next update.
    virtual void destroy() { removed_ = true; }
    /// Mirrors the balloon, not what it carries.
    virtual void flip();
    /// The balloon's size, from which it swells when it pulses; what it carries follows.
    void scale(float factor);

    res::sprite* balloon() const { return sprite_.get(); }
    res::sprite* icon() const { return icon_.get(); }
    res::font* label() const { return label_.get(); }
    float timeToLive() const { return timeToLive_; }

protected:
    virtual void showText(std::string_view plain);

private:
    void makeBalloon(res::managerBatch* batch, const char* frame, float pulseTime, bool loop,
                     float timeToLive);
    void adoptIcon(Ref<res::sprite> icon, res::managerBatch* batch);

    Owned<res::sprite> sprite_;
    Owned<res::sprite> icon_;
    Owned<res::font> label_;
    float timeToLive_ = 0;
    float pulseTime_ = 0;
    bool pulseLoops_ = false;
    bool removed_ = false;
};

}  // namespace frw::game
