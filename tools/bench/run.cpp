/*
 * Starts this same program as a child process and gathers the figures it prints. The child writes
 * through Reporter to its standard output, which runSelf has joined to a pipe. The parent cuts the
 * incoming bytes into lines, readLine files each one in a Run, and the Run is returned only if the
 * child exits with status 0.
 */
#include "bench/run.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "bench/samples.h"
#include "host/desktop/locations.h"

extern char** environ;

namespace bench {
namespace {

constexpr std::string_view kFirstFrame = "first-frame";

/// Closes its descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    void reset() {
        // -1 means that nothing is held, so runSelf can reset early and the destructor does not
        // close the same number again.
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

void readLine(Run& run, std::string_view line, Clock::time_point start) {
    if (line == kFirstFrame) {
        run.firstFrame = millisecondsSince(start);
        return;
    }
    std::istringstream words{std::string(line)};
    std::string name;
    double value = 0;
    // "steps 300" stores 300 under "steps"; a line that does not start with a word and a number is
    // dropped. A repeated name keeps its later value.
    if (words >> name >> value) run.figures[name] = value;
}

}  // namespace

void Reporter::figure(std::string_view name, double value) {
    std::fputs(fmt::format("{} {}\n", name, value).c_str(), stdout);
    std::fflush(stdout);
}

void Reporter::firstFrame() {
    std::fputs(fmt::format("{}\n", kFirstFrame).c_str(), stdout);
    // Output to a pipe is held in a buffer, and the starter takes the time when the line arrives,
    // so it has to leave at once.
    std::fflush(stdout);
}

double Run::operator[](std::string_view name) const {
    const auto found = figures.find(name);
    if (found == figures.end())
        throw std::runtime_error(fmt::format("a run did not report its {}", name));
    return found->second;
}

Run runSelf(const std::vector<std::string>& arguments) {
    const std::string program = desktop::executablePath().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    Descriptor reading(ends[0]), writing(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, reading.get());

    Run run;
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error(fmt::format("cannot run {}", program));
    // The pipe ends only when every writing end is closed; with this one open, the read below
    // would never return 0.
    writing.reset();

    // Lines are read as they come, so that the first frame is timed when it is told.
    std::string pending;
    char buffer[4096];
    for (ssize_t count; (count = read(reading.get(), buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            if (errno == EINTR) continue;
            break;
        }
        pending.append(buffer, size_t(count));
        // A read may stop inside a line: "steps 3" waits in `pending` until "00" and the line
        // break arrive.
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            readLine(run, std::string_view(pending).substr(0, end), start);
    }

    int status = 0;
    rusage usage{};
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe would never
    // exit.
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR) throw std::runtime_error("lost a run");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the run {} failed", fmt::join(arguments, " ")));
    // Linux gives ru_maxrss in kilobytes.
    run.peakMemory = double(usage.ru_maxrss) / 1024;
    return run;
}

}  // namespace bench
