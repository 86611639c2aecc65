#pragma once

#include <memory>
#include <vector>

#include "engine/render/animation.h"
#include "engine/scene/sprite.h"
#include "frw/res/animation.h"
#include "frw/res/overlay.h"
#include "frw/res/owned.h"

class TiXmlElement;

namespace frw::res {

class managerBatch;

/// A picture in the design space: a frame of a sheet, an image file, or a character's animations.
class sprite : public overlay<engine::Sprite> {
public:
    explicit sprite(std::string_view name);
    /// Loads the file, and logs when it cannot.
    sprite(std::string_view file, std::string_view name);

    static Ref<sprite> create();
    /// Off the screen until it is placed. Null without a frame.
    static Ref<sprite> create(std::string_view name, engine::SpriteFrame* frame);
    /// Empty when the file cannot be loaded, or when its extension is not that of a picture.
    static Ref<sprite> create(std::string_view file);
    /// Null when the file cannot be loaded.
    static Ref<sprite> create(std::string_view file, std::string_view name);
    static Ref<sprite> create(std::string_view name, Ref<engine::Texture> texture);
    /// Empty until a later frame has loaded the file.
    static Ref<sprite> createAsync(std::string_view file, std::string_view name);

    /// An image, or that character of a character file (".xml"). The sprite goes to (0, 0).
    bool load(std::string_view file, std::string_view character = {});
    bool load(Ref<engine::Texture> texture);
    bool loadTexture(std::string_view file);
    void loadAsync(std::string_view file);
    void imageLoaded(Ref<engine::Texture> texture);
    /// An empty character means the one of the sprite's own name.
    bool initWithXML(std::string_view file, std::string_view character);

    /// Leaves its batch and its manager.
    void pop() override;
    managerBatch* getBatch() const { return batch_.get(); }
    void update(float dt) override;

    using overlay::position;
    void position(Point point) override;
    Size size() const override;
    /// As a fraction of the design space.
    Size sizeHom() const;
    /// In hotspot mode, the offset from the position to the sprite's centre.
    void hotspot(float x, float y) { hotspot_ = {x, y}; }
    /// The point is in view coordinates.
    bool touch(float x, float y, bool visibleOnly = true) const;

    void flipx(bool flip) { setFlipX(flip); }
    void flipy(bool flip) { setFlipY(flip); }
    bool isflipx() const { return isFlipX(); }
    bool isflipy() const { return isFlipY(); }
    /// Both choose nearest sampling: the art is pixel art.
    void disableBilinearFilter();
    void enableBilinearFilter() { disableBilinearFilter(); }

    // Animations: the sprite's own, and those of the engine's cache, which win on a shared name.

    animation& createAnimation(std::string_view name);
    /// Takes the property list's entry of that key, or without one all its entries.
    bool createAnimationWithPList(std::string_view name, std::string_view plist,
                                  std::string_view key = {});
    /// The same, logging a failure.
    void addAnimationFromPlist(std::string_view name, std::string_view plist,
                               std::string_view key = {});
    animation* getAnimation(std::string_view name) const;
    animation* getCurrentAnimation() const { return current_; }

    /// False when there is no such animation. One of the sprite's own keeps its loop switch.
    bool playAnimation(std::string_view name);
    bool playAnimation(std::string_view name, bool loop);
    /// An index beyond the sprite's own animations is ignored.
    void playAnimation(int index);
    void playAnimation(int index, bool loop);
    void playAnimation(const engine::Animation& frames, bool loop);
    /// An animation of the engine that does not loop has run out.
    void animationEnd() { animationEnded_ = true; }
    bool hasAnimationEnded() const { return animationEnded_; }
    bool isAnimationFinished() const;
    void setCurrentFrame(int index);
    /// The texels of a character's current frame.
    Rect frame() const;

    /// Off, the design space is stretched over the screen instead of keeping its shape.
    bool ratioPositioning = true;
    /// Moves down by the band that pads a tall screen.
    bool bandPositioning = false;
    /// Off, the position is that of the top left corner.
    bool hotspotMode = true;
    bool animationPaused = false;

protected:
    sprite(std::string_view name, OverlayKind kind) : overlay(name, kind) {}

private:
    friend class managerBatch;

    void park();
    void positionCharacter(Point point, float band);
    void start(animation& chosen);
    void showAnimation(float dt);
    void readCharacter(const TiXmlElement& character, std::string_view file);
    void loadCharacterTexture(const std::string& stem);

    WeakRef<managerBatch> batch_;
    Point hotspot_;
    bool animationEnded_ = false;
    bool frameOffsetPositioning_ = false;
    animation* current_ = nullptr;
    Ref<engine::Texture> characterTexture_;
    std::vector<std::unique_ptr<animation>> animations_;
};

}  // namespace frw::res
