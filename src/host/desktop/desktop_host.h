#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/host.h"
#include "host/desktop/alerts.h"
#include "host/desktop/language.h"

namespace desktop {

/// What the Java side of a phone would do for the engine, done on the desktop: the static methods
/// come from a table that the services add to, and the system properties from this computer.
class DesktopHost : public engine::Host {
public:
    using Method = std::function<engine::JavaValue(std::span<const engine::JavaValue>)>;

    /// Answers the engine's own questions: the language, the alert box and the end of the game.
    explicit DesktopHost(Language language);

    /// Makes `method` answer the calls of `name`, in place of whatever answered them before.
    void answer(const engine::JavaMethod& name, Method method);
    /// Asked of every call before the table; nothing sends the call on to the table.
    using Services = std::function<std::optional<engine::JavaValue>(
        const engine::JavaMethod&, std::span<const engine::JavaValue>)>;
    void askFirst(Services services) { services_ = std::move(services); }

    std::optional<engine::JavaValue> callStatic(
        const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override;
    std::string systemProperty(std::string_view name) override;
    int64_t wallClockMilliseconds() override;

    void setSystemProperty(std::string name, std::string value);

    /// Milliseconds since 1970.
    using WallClock = std::function<int64_t()>;
    /// Reads the wall clock from `clock` in place of the computer's, as a tool that steps the game
    /// faster than real time does, so that a gesture lasts as many frames on any machine.
    void useWallClock(WallClock clock) { wallClock_ = std::move(clock); }

    /// The alert boxes that the game has opened and the player has not yet closed.
    Alerts& alerts() { return alerts_; }
    /// Whether the game has asked to be closed.
    bool finished() const { return finished_; }

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    static Key keyOf(const engine::JavaMethod& method);

    std::map<Key, Method, std::less<>> methods_;
    Services services_;
    std::set<Key, std::less<>> reportedMissing_;
    std::map<std::string, std::string, std::less<>> properties_;
    Alerts alerts_;
    WallClock wallClock_;
    bool finished_ = false;
};

}  // namespace desktop
