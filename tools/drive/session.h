#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/offscreen_surface.h"
#include "common/temporary_directory.h"
#include "drive/mix_recording.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "host/desktop/alerts.h"
#include "host/desktop/platform.h"

namespace drive {

/// The player's name on the boards of the online services.
inline constexpr const char* kPlayerName = "driver";

/// The whole game on the desktop's services, without a window, stepped as fast as the machine
/// goes. Everything reaches the game as a player's input would. Its wall clock moves on by a
/// frame's time with each frame, so that a swipe or a long press is the same number of frames
/// on any machine.
class Session {
public:
    struct Setup {
        engine::Size surface{640, 960};
        /// As "pt" or "pt_BR"; empty to follow the locale.
        std::string language;
        /// Drawn from the clock when absent.
        std::optional<uint32_t> seed;
        /// A new temporary one when empty.
        std::filesystem::path home;
        std::filesystem::path package;
        /// Where what the speaker plays is recorded, frame by frame; nowhere when empty.
        std::filesystem::path mix;
        /// With its parts and cues beside it, as `MixRecording` writes them.
        bool mixParts = false;
    };

    /// Throws std::runtime_error when the application cannot start.
    Session(const Setup& setup, std::unique_ptr<engine::Application> application);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// One frame of the game: the services' answers, the tilt, then a step. A game in the
    /// background is given no steps, as a phone gives it none, and one that has ended none
    /// either. A recorded mix takes a frame's worth from the speaker after it, in the background
    /// too, as a phone's speaker goes on playing.
    void step();
    /// The frames taken so far.
    int64_t frame() const { return frame_; }
    /// Whether the game has asked to be closed.
    bool ended() const;

    /// From design units to the points of the surface, y downwards.
    engine::Point toView(engine::Point design) const;
    /// A finger, in view points. While an alert box is open a finger coming down closes it
    /// instead, and nothing of that finger reaches the game.
    void touch(engine::TouchPhase phase, int id, engine::Point view);
    void back();
    /// Held from now on, and handed to the game every frame.
    void tilt(double x);
    void background();
    void foreground();
    void loseContext();
    /// Draws the game, and the alert box on top, into the surface.
    engine::Image draw();

    /// The alerts opened so far, each "title: message".
    const std::vector<std::string>& alerts() const { return alerts_; }
    bool alertOpen() const { return !platform_->host().alerts().empty(); }
    /// The framework's errors logged so far, each "signature: message".
    const std::vector<std::string>& errors() const { return log_.errors(); }
    engine::Size surface() const { return surface_; }

private:
    /// Passes the log on, and keeps the framework's errors out of it.
    class LogWatch {
    public:
        LogWatch();
        ~LogWatch();
        LogWatch(const LogWatch&) = delete;
        LogWatch& operator=(const LogWatch&) = delete;

        const std::vector<std::string>& errors() const { return errors_; }

    private:
        void listen(engine::LogPriority priority, std::string_view tag, std::string_view message);

        engine::LogSink previous_;
        std::vector<std::string> errors_;
        std::optional<std::string> failing_;  // the signature of an error whose message is next
    };

    void answerAlerts();
    void keepTimeByTheFrames();
    void closeAlert();

    // In the order of their making: each may be needed until those after it have gone.
    engine::Size surface_;
    std::optional<tools::TemporaryDirectory> temporaryHome_;
    LogWatch log_;
    std::vector<std::string> alerts_;
    std::optional<tools::OffscreenSurface> gl_;
    std::unique_ptr<desktop::Platform> platform_;
    std::optional<desktop::AlertBox> alertBox_;
    std::set<int> swallowed_;  // fingers that closed an alert
    std::optional<MixRecording> mix_;
    std::optional<double> tilt_;
    bool inBackground_ = false;
    int64_t frame_ = 0;
};

}  // namespace drive
