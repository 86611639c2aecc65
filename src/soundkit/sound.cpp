/*
 * Voices point to their sound without owning it, so its destructor takes them out of the mixer
 * first.
 */
#include "soundkit/sound.h"

#include "soundkit/clip.h"
#include "soundkit/mixer.h"

namespace soundkit {

Sound::Sound(std::shared_ptr<Mixer> mixer, std::shared_ptr<const Clip> clip)
    : mixer_(std::move(mixer)), clip_(std::move(clip)) {}

Sound::~Sound() {
    mixer_->stop(*this);
}

double Sound::duration() const {
    return static_cast<double>(clip_->length()) / clip_->sampleRate();
}

}  // namespace soundkit
