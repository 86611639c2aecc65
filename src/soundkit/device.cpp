/*
 * Drives a mixer from a second thread, either SDL's, which asks for samples through `fill`, or a
 * timer's, which only moves the voices on. The silent kind is made when the audio subsystem or its
 * device does not open. Both refer to the mixer without owning it, so it must outlive them.
 */
#include "soundkit/device.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "soundkit/mixer.h"

namespace soundkit {
namespace {

constexpr int kBufferSamples = 512;  // 23 ms at 22,050 Hz: less than a frame

class SdlDevice : public Device {
public:
    explicit SdlDevice(Mixer& mixer) : hasAudio_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (!hasAudio_) return;
        const SDL_AudioSpec format = {.freq = mixer.sampleRate(),
                                      .format = AUDIO_S16SYS,
                                      .channels = 1,
                                      .samples = kBufferSamples,
                                      .callback = fill,
                                      .userdata = &mixer};
        // Allowing no changes makes SDL convert for the hardware, so `fill` can count on 16-bit
        // mono at the mixer's rate.
        id_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
        // SDL opens a device paused; the callbacks begin here.
        if (isOpen()) SDL_PauseAudioDevice(id_, false);
    }

    ~SdlDevice() override {
        // Closing ends the callbacks, and has to come before the subsystem quits.
        if (isOpen()) SDL_CloseAudioDevice(id_);
        if (hasAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return id_ != 0; }

private:
    static void fill(void* mixer, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 1,024 of them are 512 samples.
        static_cast<Mixer*>(mixer)->mix(
            {reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
    }

    bool hasAudio_;
    SDL_AudioDeviceID id_ = 0;
};

/// Keeps time in place of a device, so that sounds still end and can be started again.
class SilentDevice : public Device {
public:
    explicit SilentDevice(Mixer& mixer) : thread_(keepTime, std::ref(mixer)) {}

private:
    static void keepTime(std::stop_token stop, Mixer& mixer) {
        const std::chrono::duration<double> buffer(double{kBufferSamples} / mixer.sampleRate());
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(buffer);
            mixer.skip(kBufferSamples);
        }
    }

    // Its destructor requests the stop and joins, which can take about one buffer's time.
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<Device> openDevice(Mixer& mixer) {
    if (auto device = std::make_unique<SdlDevice>(mixer); device->isOpen()) return device;
    return std::make_unique<SilentDevice>(mixer);
}

}  // namespace soundkit
