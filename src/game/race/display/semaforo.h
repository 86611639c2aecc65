#pragma once

#include <array>

#include "frw/res/manager.h"
#include "game/race/widgets/elements.h"

/// The start lights: the panel comes in, three lamps light up and go out, and the panel leaves.
class Semaforo : public frw::res::manager {
public:
    Semaforo();

    bool done() const { return step_ == Step::Gone; }
    void update(float dt) override;

private:
    enum class Step { Lighting, AllLit, Dimming, Started, Leaving, Gone };

    // Each is called when the fade before it has ended.
    void showed();
    void light01();
    void light02();
    void light03();
    void go();
    void hidden();

    void lightUp(size_t lamp, void (Semaforo::*then)());
    void dimLamps();

    Step step_ = Step::Lighting;
    Owned<frw::res::sprite> panel_;
    std::array<Owned<frw::res::sprite>, 3> lamps_;
};
