#pragma once

/// One car's two voices: ticking over on the grid, then running.
class EngineSound {
public:
    /// Starts ticking over. A slot that the sound table does not have is silent.
    explicit EngineSound(int slot);
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;
    ~EngineSound();

    void startRunning();
    void stopRunning();
    /// `revs` is 1 at top speed. The volume is scaled by the fade.
    void tune(float revs, float volume);
    /// Moves the fade, which stays between 0 and 1.
    void fadeBy(float change);

private:
    int loopSoundId_;
    int idleSoundId_;
    float engineFade_ = 1;
};
