/*
 * Asks the system for the two things the services need from the desktop: the user's name and a
 * browser for a web page. Both have a fallback, so neither failure stops the game.
 */
#include <fmt/core.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "host/services/online_services.h"
#include "host/services/web_address.h"

extern char** environ;

namespace host::services {

std::string loginName() {
    // The account of the effective user comes first, then USER; an empty name counts as missing in
    // both.
    if (const passwd* user = getpwuid(geteuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "player";
}

void openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::log(engine::LogPriority::Warning, "services",
                    fmt::format("only http and https pages are opened, not \"{}\"", url));
        return;
    }
    // Local copies, because posix_spawnp takes an argument array of non-const char pointers.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // When no opener can be started, the address is logged, so that the user can still open it.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::log(engine::LogPriority::Info, "services", fmt::format("open {}", url));
        return;
    }
    // The browser's opener ends soon; waiting for it keeps it from lingering as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace host::services
