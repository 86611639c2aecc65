#include "engine/input/layer_input.h"

namespace engine {

void LayerInput::remove(Layer& layer) {
    std::erase_if(layers_, [&](const WeakRef<Layer>& known) {
        return !known.get() || known.get() == &layer;
    });
}

template <class Call>
void LayerInput::forEachRunning(Call call) const {
    for (const WeakRef<Layer>& known : std::vector(layers_))
        if (const Ref<Layer> layer = known.lock(); layer && layer->isRunning()) call(*layer);
}

void LayerInput::backKey() const {
    forEachRunning([](Layer& layer) {
        if (layer.isKeypadEnabled()) layer.keyBackClicked();
    });
}

void LayerInput::accelerate(const Acceleration& acceleration) const {
    forEachRunning([&](Layer& layer) {
        if (layer.isAccelerometerEnabled()) layer.didAccelerate(acceleration);
    });
}

}  // namespace engine
