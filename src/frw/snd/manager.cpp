/*
 * Plays registered soundsets by id through one speaker, with a group for music and one for
 * effects. The two maps hold plain pointers: a soundset belongs to its creator, owns its loaded
 * sound, and takes itself out of the maps when it is destroyed. Registering a set loads its sound
 * at once or leaves that to a forced load, which play attempts. Starting a piece of music stops
 * the one before it. A pause suspends the speaker immediately, while a resume waits for a
 * countdown that runs only through calls of update.
 */
#include "frw/snd/manager.h"

#include <fmt/core.h>

#include <optional>

#include "frw/callback/manager.h"
#include "frw/core/error.h"
#include "frw/core/immortal.h"
#include "frw/file/manager.h"

namespace frw::snd {
namespace {

// Never destroyed at exit: the sound tables that it refers to may already be gone by then.
Immortal<std::unique_ptr<manager>> instance;

}  // namespace

soundset::soundset(unsigned id, std::string_view path, type kind, bool loop, flag flags)
    : id_(id), path_(fmt::format("/{}", path)), kind_(kind), loop_(loop), flags_(flags) {}

soundset::~soundset() {
    // Asks for the existing manager, since getInstance would create a new one, speaker and all,
    // just to forget a set it never knew.
    if (manager* sounds = manager::existing()) sounds->forget(*this);
}

manager* manager::getInstance() {
    if (!instance.value) instance.value.reset(new manager);
    return instance.value.get();
}

void manager::destroy() {
    // A later getInstance starts with empty maps, so the sets must then be registered again.
    instance.value.reset();
}

manager* manager::existing() {
    return instance.value.get();
}

manager::manager()
    : speaker_(std::make_unique<soundkit::Speaker>(kSampleRate)),
      musicGroup_(speaker_->createGroup()),
      sfxGroup_(speaker_->createGroup()),
      pauses_(*this, {callback::manager::PauseOn(), callback::manager::PauseOff()}) {
    using soundkit::Property;
    speaker_->setProperty(Property::MixWithOthers, 1);
    speaker_->setMasterVolume(kMasterVolume);
    // The player's own music, playing when the game starts, keeps the game's quiet.
    musicGroup_->setMuted(speaker_->property(Property::OtherMusicPlaying) != 0);
}

manager::~manager() {
    // The subscription goes first, so that no pause callback arrives while the rest is being taken
    // down.
    pauses_.reset();
    musicGroup_->stop();
    sfxGroup_->stop();
    speaker_->stopAll();
    // The sets can outlive the manager, so their sounds are released here, while the speaker that
    // made them still exists.
    for (const Sets* sets : {&sfx_, &music_})
        for (const auto& [id, set] : *sets) set->loaded_.reset();
}

void manager::onCallback(callback::manager* channel) {
    if (channel == callback::manager::PauseOn()) {
        speaker_->suspend();
        // A pause during the countdown also cancels the pending resume; the next PauseOff starts
        // again from 1.
        state_ = State::Paused;
    } else if (channel == callback::manager::PauseOff()) {
        state_ = State::Resuming;
        resumeCountdown_ = 1;
    }
}

void manager::update() {
    if (state_ != State::Resuming) return;
    // A fixed step rather than the frame time, which is long on the first frames after a return.
    resumeCountdown_ -= kResumeStep;
    // Zero still waits: with a step of 0.25 the fourth update reaches 0 and the fifth resumes the
    // speaker.
    if (resumeCountdown_ >= 0) return;
    resumeCountdown_ = 1;
    speaker_->resume();
    state_ = State::Running;
}

void manager::play(unsigned id) {
    soundset* set = find(id);
    if (!set) {
        // The path outlives its set, so a sound that was registered once is logged by name. An id
        // that was never registered is ignored silently.
        if (const auto path = paths_.find(id); path != paths_.end())
            logError("virtual void frw::snd::manager::play(unsigned int)",
                     fmt::format("Error play {} sound", path->second));
        return;
    }
    // Registers the set a second time, now with a forced load. As its id is already taken, this
    // gets as far as loading only if the set may replace.
    if (!set->loaded_) loadSoundSets(set);
    if (!set->loaded_) return;

    const bool music = set->kind() == type::Music;
    if (music) {
        // Music that is already playing goes on instead of starting over.
        if (isPlay(id)) return;
        stopMusic();
    }
    soundset::Loaded& loaded = *set->loaded_;
    std::optional<soundkit::Channel> started =
        speaker_->playSound(*loaded.sound, music ? musicGroup_.get() : sfxGroup_.get());
    // A refused start leaves the playback that is still under way in charge, so that it can be
    // tuned and stopped: a looping engine would otherwise run on for ever.
    if (!started) return;
    loaded.channel = std::move(started);
    if (music) currentMusic_ = static_cast<int>(id);
}

void manager::stop(unsigned id) {
    const soundset* set = find(id);
    if (!set || !set->loaded_) return;
    // Stops every overlapping playback of the sound, while the channel stands only for the one
    // started last.
    speaker_->stopSoundInstances(*set->loaded_->sound);
    set->loaded_->channel.reset();
}

void manager::pitch(unsigned id, float pitch) {
    // Affects just the playback started last, because a set keeps a single channel; older ones
    // that still sound keep their pitch. The same holds for volume.
    if (const soundkit::Channel* channel = channelOf(find(id))) channel->setPitch(pitch);
}

void manager::volume(unsigned id, float volume) {
    if (const soundkit::Channel* channel = channelOf(find(id))) channel->setVolume(volume);
}

void manager::pauseMusic(unsigned id) {
    // Looks among the music only, so an effect with the same id is left alone.
    if (const soundkit::Channel* channel = channelOf(findMusic(id))) channel->pause();
}

void manager::resumeMusic(unsigned id) {
    if (const soundkit::Channel* channel = channelOf(findMusic(id))) channel->unpause();
}

void manager::pauseCurrentMusic() {
    // The id is kept after a stop, but the channel is gone by then, so there is nothing to pause.
    if (currentMusic_ >= 0) pauseMusic(static_cast<unsigned>(currentMusic_));
}

void manager::resumeCurrentMusic() {
    if (currentMusic_ >= 0) resumeMusic(static_cast<unsigned>(currentMusic_));
}

void manager::pauseSfx(unsigned id) {
    if (const soundkit::Channel* channel = channelOf(findSfx(id))) channel->pause();
}

void manager::resumeSfx(unsigned id) {
    if (const soundkit::Channel* channel = channelOf(findSfx(id))) channel->unpause();
}

void manager::release(unsigned id) {
    find(id);
}

bool manager::isPlay(unsigned id) {
    const soundset* set = find(id);
    // Counts instances instead of looking at the channel, which stays set when a playback ends by
    // itself.
    return set && set->loaded_ && speaker_->countInstances(*set->loaded_->sound) > 0;
}

void manager::stopSfx() {
    stopGroup(sfx_, *sfxGroup_);
}

void manager::stopMusic() {
    stopGroup(music_, *musicGroup_);
}

void manager::stopGroup(Sets& sets, soundkit::Group& group) {
    // The channels are dropped along with the playbacks, so that later pitch or volume calls find
    // none.
    for (const auto& [id, set] : sets)
        if (set->loaded_) set->loaded_->channel.reset();
    group.stop();
}

void manager::loadSoundSets(std::span<soundset> sets) {
    // Without force, only the sets marked to load at once read their files here; the overload for
    // a single set always asks for the load.
    for (soundset& set : sets) registerSet(set, false);
}

void manager::loadSoundSets(soundset* set) {
    if (set) registerSet(*set, true);
}

void manager::registerSet(soundset& set, bool force) {
    // The first path registered for an id stays, even if another set takes over the id.
    paths_.try_emplace(set.id(), set.path());
    soundset::Loaded* loaded = nullptr;
    if (set.kind() == type::Music)
        loaded = addSound(music_, set, force, kMusicPlaybacks);
    else if (set.kind() == type::Sfx)
        loaded = addSound(sfx_, set, force, kSfxPlaybacks);
    if (loaded) loaded->sound->setLoop(set.loops());
}

soundset::Loaded* manager::addSound(Sets& sets, soundset& set, bool force, int playbacks) {
    const auto [entry, added] = sets.try_emplace(set.id(), &set);
    if (!added) {
        // The first set keeps its id unless the new one's flags let it take over. A set that is
        // replaced keeps its loaded sound but is no longer found by id.
        if (!set.mayReplace()) return nullptr;
        entry->second = &set;
    }
    // After a failed or postponed load the set remains registered, so find still returns it.
    if (!load(set, force)) return nullptr;
    set.loaded_->sound->setMaxPlaybacks(playbacks);
    return set.loaded_.get();
}

bool manager::load(soundset& set, bool force) {
    if (set.loaded_) return true;
    if (!set.loadsAtOnce() && !force) return false;
    file::Stream stream = file::manager::open(set.path(), "rb", {}, kFileCapacity);
    if (!stream) return false;
    std::unique_ptr<soundkit::Sound> sound =
        speaker_->createSound(std::as_bytes(std::span(stream->bytes())));
    // Closed only now, because createSound reads from the stream's own bytes.
    file::manager::close(std::move(stream));
    if (!sound) return false;
    set.loaded_ = std::make_unique<soundset::Loaded>(std::move(sound));
    return true;
}

void manager::unloadSoundSet(soundset* set) {
    // The sound's playbacks end with it.
    if (set) set->loaded_.reset();
}

void manager::forget(const soundset& set) {
    // Compares pointers, not ids: after a replacement the id belongs to another set, whose entry
    // must stay.
    for (Sets* sets : {&sfx_, &music_})
        std::erase_if(*sets, [&](const auto& entry) { return entry.second == &set; });
}

void manager::masterVolume(float volume) {
    // Sets the two groups; the speaker's own master volume keeps the value from the constructor.
    sfxGroup_->setVolume(volume);
    musicGroup_->setVolume(volume);
}

soundset* manager::findSfx(unsigned id) const {
    const auto found = sfx_.find(id);
    return found != sfx_.end() ? found->second : nullptr;
}

soundset* manager::findMusic(unsigned id) const {
    const auto found = music_.find(id);
    return found != music_.end() ? found->second : nullptr;
}

soundset* manager::find(unsigned id) const {
    // Effects come first, so an id found in both maps means the effect.
    soundset* set = findSfx(id);
    return set ? set : findMusic(id);
}

const soundkit::Channel* manager::channelOf(const soundset* set) const {
    // Null covers both an unknown id and a set without a playback, which turns the pitch, volume
    // and pause calls into no-ops.
    return set ? set->kitChannel() : nullptr;
}

}  // namespace frw::snd
