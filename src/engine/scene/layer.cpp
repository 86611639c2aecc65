/*
 * Takes the window's size when made, and is registered for input only from onEnter to onExit.
 */
#include "engine/scene/layer.h"

#include "engine/director.h"
#include "engine/input/layer_input.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().getWinSize());
}

void Layer::onEnter() {
    layerInput().add(*this);
    Node::onEnter();
}

void Layer::onExit() {
    layerInput().remove(*this);
    Node::onExit();
}

}  // namespace engine
