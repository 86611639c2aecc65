#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace robust {

/// The program's own package, beside it.
std::filesystem::path shippedPackage();
/// A home played through a won race, the bonus game, the options and the controls editor.
std::filesystem::path playedHome();

struct RunSetup {
    std::filesystem::path home;
    std::filesystem::path package = shippedPackage();
    uint32_t seed = 1;
    /// The home can be read but not written: the game runs as a user who does not own it.
    bool readOnlyHome = false;
    /// The largest file that the game may write, in bytes, as on a disk that is nearly full.
    std::optional<size_t> largestFile;
    std::chrono::seconds limit{300};
};

/// The scripted player, started on a script that is written beside the home. It is killed, if it
/// still runs, when this object goes.
class GameProcess {
public:
    GameProcess(const RunSetup& setup, const std::string& script);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    /// Whether it has printed `count` `state` lines by now, waiting up to `limit` for them.
    bool printedStates(size_t count, std::chrono::milliseconds limit);
    void kill();
    /// The exit status, or 128 and the signal's number; nothing while it still runs at `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit);

    std::string output() const;
    std::string error() const;

private:
    std::filesystem::path output_, error_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

/// What one run of the scripted player left.
struct GameRun {
    std::optional<int> status;
    /// Every `state` line that it printed.
    std::vector<nlohmann::json> states;
    std::string error;

    /// Exit 0, and no report of a sanitizer on the error output.
    bool clean() const;
    /// The last state printed, or null.
    nlohmann::json last() const;
};

/// Runs the scripted player to the end of `script`.
GameRun runGame(const RunSetup& setup, const std::string& script);

/// A script's first lines: from the start, skipped or not, to the main menu and a while in it.
inline constexpr const char* kToTheMenu = "until scene SceneMenu 3000\nwait 60\n";

/// Copies a home, or a package, with everything in it.
void copyTree(const std::filesystem::path& from, const std::filesystem::path& to);

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace robust
