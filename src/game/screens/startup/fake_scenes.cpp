/*
 * Puts up a black quad if asked to, then, once its entry transition has finished, requests the
 * target with a one-second fade, passing its user data along only if told to.
 */
#include "game/screens/startup/fake_scenes.h"

#include "frw/core/director.h"
#include "game/race/widgets/elements.h"

void SceneFake::initialize() {
    if (!leads_.black) return;
    layer_ = make<frw::res::manager>("Fake layer");
    quad_ = screenQuad("Quad fake", {.in = layer_.get()});
    push(layer_.get());
}

void SceneFake::transitionFinish() {
    frw::core::director::getInstance()->setNextScene(
        leads_.target, frw::core::director::TransitionType::Fade, 1.0f,
        leads_.handsOnData ? getUserData() : nullptr);
}

void SceneFake::finalize() {
    quad_.reset();
    layer_.reset();
}
