#pragma once

#include <vector>

#include "engine/scene/layer.h"

namespace engine {

/// Hands the back key and the accelerometer to the running layers that asked for them.
class LayerInput {
public:
    void add(Layer& layer) { layers_.push_back(&layer); }
    void remove(Layer& layer);

    void backKey() const;
    void accelerate(const Acceleration& acceleration) const;

private:
    template <class Call>
    void forEachRunning(Call call) const;

    std::vector<WeakRef<Layer>> layers_;
};

LayerInput& layerInput();

}  // namespace engine
