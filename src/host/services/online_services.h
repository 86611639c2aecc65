#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/host.h"

namespace host::services {

/// The online services that the Java side gives a phone, answered on the desktop so that playing
/// needs neither a VM nor a network: the sign-in always succeeds, the boards and achievements are
/// the player's own, kept in the store directory, and there are no advertisements.
///
/// A host answers its Java calls with `callStatic` first, and calls `deliver` once a frame before
/// the engine's step. Answers that Java would give later come through the framework's callbacks
/// in `deliver`, never inside the call that asked for them.
class OnlineServices {
public:
    /// Opens a web page, given an http or https address.
    using OpenPage = std::function<void(const std::string& url)>;

    struct Options {
        /// The name on the boards; the user's login name when empty.
        std::string player;
        /// `openInBrowser` when empty.
        OpenPage openPage;
    };

    explicit OnlineServices(Options options = {});
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    /// Nothing for a method that the services do not have, as for one that Java lacks.
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments);

    /// Gives the answers that were asked for until now.
    void deliver();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The file of the store directory that keeps the boards and the achievements; empty before the
/// engine knows its store directory.
std::string boardsFile();

/// The user's login name, or "player" when the system does not say.
std::string loginName();

/// Has the desktop's browser open an http or https page, started directly and not by a shell.
/// Any other address is only logged.
void openInBrowser(const std::string& url);

}  // namespace host::services
