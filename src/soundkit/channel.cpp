/*
 * Turns calls on a handle into work on one voice, which the mixer looks up by id under its lock,
 * so that no change lands in the middle of a mix. The handle holds no pointer to the voice, and an
 * id that is gone matches nothing.
 */
#include "soundkit/channel.h"

#include "soundkit/mixer.h"

namespace soundkit {

Channel::Channel(std::shared_ptr<Mixer> mixer, VoiceId voice)
    : mixer_(std::move(mixer)), voice_(voice) {}

void Channel::pause() const {
    mixer_->change(voice_, [](Voice& voice) { voice.paused = true; });
}

void Channel::unpause() const {
    mixer_->change(voice_, [](Voice& voice) { voice.paused = false; });
}

void Channel::setVolume(float volume) const {
    mixer_->change(voice_, [&](Voice& voice) { voice.volume = usableVolume(volume); });
}

void Channel::setPitch(float pitch) const {
    mixer_->change(voice_, [&](Voice& voice) { voice.playhead.setPitch(pitch); });
}

void Channel::setGroup(const Group& group) const {
    // The voice keeps only the address; a group's destructor removes the voices that still hold
    // it.
    mixer_->change(voice_, [&](Voice& voice) { voice.group = &group; });
}

void Channel::stop() const {
    mixer_->stop(voice_);
}

// The edit runs only for a voice still in the table, so the flag stays false after the end.
bool Channel::isPlaying() const {
    bool found = false;
    mixer_->change(voice_, [&](Voice&) { found = true; });
    return found;
}

}  // namespace soundkit
