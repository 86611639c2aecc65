/*
 * Puts a mixer, an optional output device and a list of known clips behind one object. Sounds,
 * groups and channels made here share ownership of the mixer, so they stay usable after the
 * speaker has gone. Playing goes straight to the mixer, whose lock covers the device's thread; the
 * clip list and the properties have no lock.
 */
#include "soundkit/speaker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "soundkit/clip.h"
#include "soundkit/device.h"
#include "soundkit/mixer.h"

namespace soundkit {
namespace {

Output chosenOutput = Output::ByHand;
Speaker* currentSpeaker = nullptr;

}  // namespace

void setOutput(Output output) {
    chosenOutput = output;
}

Speaker::Speaker(int sampleRate) : mixer_(std::make_shared<Mixer>(sampleRate, kVoices)) {
    // The device refers to the mixer, and members are destroyed in reverse order, so `device_`
    // must stay declared after `mixer_`.
    if (chosenOutput == Output::Device) device_ = openDevice(*mixer_);
    currentSpeaker = this;
}

Speaker::~Speaker() {
    // Closing an older speaker leaves a newer one current.
    if (currentSpeaker == this) currentSpeaker = nullptr;
    // The mixer may live on in sounds and channels, so its voices are ended explicitly.
    stopAll();
}

Speaker* Speaker::current() {
    return currentSpeaker;
}

int Speaker::sampleRate() const {
    return mixer_->sampleRate();
}

std::unique_ptr<Sound> Speaker::createSound(std::span<const std::byte> ogg, std::string_view name) {
    auto clip = findOrLoadClip(ogg);
    if (!clip) {
        engine::logRefused("sound", name.empty() ? "without a name" : name);
        return nullptr;
    }
    return std::make_unique<Sound>(mixer_, std::move(clip));
}

std::shared_ptr<const Clip> Speaker::findOrLoadClip(std::span<const std::byte> ogg) {
    std::erase_if(clips_, [](const auto& clip) { return clip.expired(); });
    // Compares contents, not addresses, so a second copy of the same file finds the first clip and
    // skips the checks.
    for (const auto& known : clips_)
        if (auto clip = known.lock(); clip && std::ranges::equal(clip->ogg(), ogg)) return clip;

    auto clip = Clip::load(ogg);
    // Held weakly, a clip goes with its last sound. Refused bytes are not remembered and are
    // checked again next time.
    if (clip) clips_.push_back(clip);
    return clip;
}

std::unique_ptr<Group> Speaker::createGroup() {
    return std::make_unique<Group>(mixer_);
}

void Speaker::setMasterVolume(float volume) {
    mixer_->setMasterVolume(volume);
}

float Speaker::masterVolume() const {
    return mixer_->masterVolume();
}

int Speaker::property(Property property) const {
    const auto found = properties_.find(property);
    return found == properties_.end() ? 0 : found->second;
}

void Speaker::setProperty(Property property, int value) {
    properties_[property] = value;
}

std::optional<Channel> Speaker::playSound(const Sound& sound, const Group* group) {
    const std::optional<VoiceId> voice = mixer_->start(sound, group);
    if (!voice) return std::nullopt;
    return Channel(mixer_, *voice);
}

int Speaker::countInstances(const Sound& sound) const {
    return mixer_->count(sound);
}

void Speaker::stopSoundInstances(const Sound& sound) {
    mixer_->stop(sound);
}

void Speaker::stopAll() {
    mixer_->stopAll();
}

void Speaker::suspend() {
    mixer_->setSuspended(true);
}

void Speaker::resume() {
    mixer_->setSuspended(false);
}

void Speaker::mix(std::span<int16_t> samples, const VoiceTap& tap) {
    mixer_->mix(samples, tap);
}

void Speaker::advance(double seconds) {
    // This form turns away not a number as well as zero and negative times.
    if (!(seconds > 0)) return;
    double samples = 0;
    // At 22,050 Hz, 0.01 seconds are 220.5 samples: the first call skips 220 and keeps 0.5, the
    // second skips 221.
    unspentSamples_ = std::modf(unspentSamples_ + seconds * sampleRate(), &samples);
    mixer_->skip(static_cast<size_t>(samples));
}

}  // namespace soundkit
