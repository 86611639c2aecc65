#pragma once

#include "engine/scene/sprite_batch.h"
#include "frw/res/overlaybase.h"
#include "frw/res/owned.h"

namespace frw::res {

class sprite;

/// Sprites of one sheet, drawn together by priority. The manager that it is pushed into shows it
/// and updates it.
class managerBatch : public engine::Object, public overlaybase {
public:
    explicit managerBatch(std::string_view textureFile);

    /// Null is ignored.
    virtual void push(sprite* member);
    /// It also stops following the scroll.
    virtual void pop(sprite* member);
    /// Takes the batch itself out of its manager.
    virtual void pop();

    virtual void update(float dt);
    virtual void alpha(float value);

    engine::SpriteBatch& node() const { return *node_; }

private:
    Ref<engine::SpriteBatch> node_ = make<engine::SpriteBatch>();
};

}  // namespace frw::res
