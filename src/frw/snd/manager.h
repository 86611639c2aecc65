#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "frw/callback/listener.h"
#include "frw/callback/subscription.h"
#include "frw/snd/soundset.h"
#include "soundkit/group.h"
#include "soundkit/speaker.h"

namespace frw::snd {

/// Every sound of the game goes through here, by the id of its row in the sound table. Music and
/// effects play in two groups of their own, and one music at a time is current.
///
/// While the application is in the background the output is silent; it comes back some two
/// seconds after the application does, so that the first frames after the return stay quiet.
class manager : public callback::listener {
public:
    static constexpr int kSampleRate = 22050;
    /// A music may overlap itself, as when it is started again just as it ends; an effect never.
    static constexpr int kMusicPlaybacks = 2;
    static constexpr int kSfxPlaybacks = 1;

    /// Made at the first call.
    static manager* getInstance();
    /// Unloads every sound and closes the output.
    static void destroy();

    ~manager() override;
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;

    /// PauseOn and PauseOff.
    void onCallback(callback::manager* channel) override;
    /// Once a frame.
    virtual void update();

    /// Music that is current and still playing goes on as it is; other music stops first. An
    /// effect still playing does not start again, and the id keeps that playback as its last.
    ///
    /// A set that is not loaded is registered again, loading it, first. Like any registration,
    /// that is refused when the set may not replace what is registered under its id, itself
    /// included: a set that does not load at once is heard only if it may replace.
    virtual void play(unsigned id);
    /// Stops every playback of the id's sound.
    virtual void stop(unsigned id);
    /// On the id's last playback.
    virtual void pitch(unsigned id, float pitch);
    virtual void volume(unsigned id, float volume);
    virtual void setVolume(unsigned id, float volume) { this->volume(id, volume); }

    /// Of an id registered as music only.
    virtual void pauseMusic(unsigned id);
    virtual void resumeMusic(unsigned id);
    virtual void pauseCurrentMusic();
    virtual void resumeCurrentMusic();
    /// Of an id registered as an effect only.
    virtual void pauseSfx(unsigned id);
    virtual void resumeSfx(unsigned id);

    /// Nothing is held for an id beyond its set, so there is nothing to release.
    virtual void release(unsigned id);
    /// Whether any playback of the id's sound is under way, paused ones included.
    virtual bool isPlay(unsigned id);
    virtual void stopSfx();
    /// The current music stays current.
    virtual void stopMusic();

    /// Registers the rows of a table in order, loading those that say so.
    virtual void loadSoundSets(std::span<soundset> sets);
    /// Registers one set and loads it. Null does nothing.
    void loadSoundSets(soundset* set);
    /// Gives up a set's sound, and so ends its playbacks. See `play` for loading it again.
    virtual void unloadSoundSet(soundset* set);

    /// The sound switch: 1 for on and 0 for off, over both groups.
    virtual void masterVolume(float volume);

    soundset* findSfx(unsigned id) const;
    soundset* findMusic(unsigned id) const;
    /// An effect before a music of the same id.
    soundset* find(unsigned id) const;
    /// -1 before any music has played.
    int currentMusic() const { return currentMusic_; }

    soundkit::Speaker& speaker() { return *speaker_; }

protected:
    manager();

private:
    friend class soundset;
    using Sets = std::map<unsigned, soundset*>;
    enum class State { Running, Paused, Resuming };

    /// The output comes back when this has run down by one step a frame.
    static constexpr float kResumeStep = 0.016666668f;
    static constexpr float kMasterVolume = 0.5f;
    static constexpr int kFileCapacity = 0x4000;

    static manager* existing();

    void registerSet(soundset& set, bool force);
    soundset::Loaded* addSound(Sets& sets, soundset& set, bool force, int playbacks);
    bool load(soundset& set, bool force);
    void forget(const soundset& set);
    void stopGroup(Sets& sets, soundkit::Group& group);
    const soundkit::Channel* channelOf(const soundset* set) const;

    std::unique_ptr<soundkit::Speaker> speaker_;
    std::unique_ptr<soundkit::Group> musicGroup_;
    std::unique_ptr<soundkit::Group> sfxGroup_;
    Sets sfx_;
    Sets music_;
    /// Of every set ever registered, the first path for each id, for the error of `play`.
    std::map<unsigned, std::string> paths_;
    int currentMusic_ = -1;
    float resumeCountdown_ = 1;
    State state_ = State::Running;
    callback::Subscription pauses_;
};

/// Plays the sound of an id, which may be given as an enumerator.
template <class Id>
void play(Id id) {
    manager::getInstance()->play(static_cast<unsigned>(id));
}

}  // namespace frw::snd
