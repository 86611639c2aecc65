#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

/// How long a test waits for a program, or for what it does, before it takes it to hang.
inline constexpr std::chrono::seconds kHang{120};

/// A program started by a test, with its output and its error output in files. It is killed, if
/// it still runs, when this object goes.
class Program {
public:
    /// `changes` are "NAME=value" to set a variable and "NAME" to unset it.
    Program(const std::vector<std::string>& arguments, const std::vector<std::string>& changes,
            const std::filesystem::path& logs)
        : output_(logs / (std::filesystem::path(arguments[0]).filename().string() + ".out")),
          error_(logs / (std::filesystem::path(arguments[0]).filename().string() + ".err")) {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('=')) + '=';
            std::erase_if(environment, [&](const std::string& v) { return v.starts_with(name); });
            if (change.find('=') != change.npos) environment.push_back(change);
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, error_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
        if (posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ~Program() {
        if (!status_ && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    void signal(int number) const { kill(pid_, number); }

    /// The exit status, or 128 and the signal's number; nothing while it still runs after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit = kHang) {
        eventually([&] { return ended(); }, limit);
        return status_;
    }

    std::string output() const { return contents(output_); }
    std::string error() const { return contents(error_); }

    /// Whether `condition` came true within `limit`.
    static bool eventually(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = kHang) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    static std::vector<char*> pointers(const std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (const std::string& text : texts) result.push_back(const_cast<char*>(text.c_str()));
        result.push_back(nullptr);
        return result;
    }

    static std::string contents(const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    bool ended() {
        if (status_ || pid_ <= 0) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    std::filesystem::path output_, error_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace test
