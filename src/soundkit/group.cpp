/*
 * Voices hold a bare pointer to their group, so the destructor removes them before it dangles.
 */
#include "soundkit/group.h"

#include "soundkit/mixer.h"

namespace soundkit {

Group::Group(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

Group::~Group() {
    stop();
}

void Group::setVolume(float volume) {
    volume_ = usableVolume(volume);
}

void Group::stop() {
    mixer_->stop(*this);
}

}  // namespace soundkit
