/*
 * Runs the game as a child process on a given home and gathers what it leaves. The constructor
 * writes the script, prepares permissions and forks; the child redirects its streams to files
 * beside the home, which the parent reads while polling for progress or the end. The exit status
 * is stored once the child has been reaped, and from then on it is neither signalled nor waited
 * for again. runGame wraps this into one call that returns the status, the parsed state lines and
 * the error output.
 */
#include "game_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace robust {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Who runs the game on a home that it may not write, when the tests run as the superuser.
constexpr uid_t kNobody = 65534;

void redirect(int descriptor, const fs::path& path, int flags) {
    const int opened = open(path.c_str(), flags, 0644);
    dup2(opened, descriptor);
    close(opened);
}

/// Takes write permission from the home, and gives it back when done, for a user who owns it.
void allowWriting(const fs::path& home, bool allowed) {
    std::error_code ignored;
    const auto change = [&](const fs::path& path) {
        fs::permissions(path, fs::perms::owner_write,
                        allowed ? fs::perm_options::add : fs::perm_options::remove, ignored);
    };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home, ignored))
        change(entry.path());
    // The iterator does not yield the home itself, and while that stays writable new files can
    // still be made in it.
    change(home);
}

}  // namespace

fs::path shippedPackage() {
    return VEXORIA_PACKAGE_DIR;
}

fs::path playedHome() {
    return ROBUST_PLAYED_HOME;
}

GameProcess::GameProcess(const RunSetup& setup, const std::string& script) {
    // For a home "x/home" these are "x/home.drive", "x/home.out" and "x/home.err": outside the
    // home, so they do not count among its contents, and shared by successive runs on it.
    const fs::path logs = setup.home.parent_path();
    const std::string name = setup.home.filename().string();
    const fs::path scriptFile = logs / (name + ".drive");
    output_ = logs / (name + ".out");
    error_ = logs / (name + ".err");
    writeBytes(scriptFile, script);
    fs::create_directories(setup.home);
    // Permission bits do not hold back the superuser, so then the game changes its user instead
    // and the home keeps its bits.
    const bool superuser = geteuid() == 0;
    if (setup.readOnlyHome) {
        if (superuser)
            // Another user must find the way to the home.
            fs::permissions(logs, fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        else
            allowWriting(setup.home, false);
    }
    const std::vector<std::string> arguments = {
        VEXORIA_DRIVE,       "--seed",    std::to_string(setup.seed), "--home",
        setup.home.string(), "--package", setup.package.string(),     scriptFile.string()};
    // These pointers lead into the strings of arguments, which must stay alive and unchanged until
    // execv.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        redirect(0, "/dev/null", O_RDONLY);
        redirect(1, output_, O_WRONLY | O_CREAT | O_TRUNC);
        redirect(2, error_, O_WRONLY | O_CREAT | O_TRUNC);
        // Comes after the redirects, because the other user may not create files beside the home.
        // The group goes first: after setuid the right to change it is gone.
        if (setup.readOnlyHome && superuser && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        if (setup.largestFile) {
            // A write past the limit then fails as on a full disk, rather than ending the game.
            signal(SIGXFSZ, SIG_IGN);
            // Both the limit and the ignored signal outlast execv. The limit also holds for the
            // redirected output files.
            const rlimit limit{.rlim_cur = *setup.largestFile, .rlim_max = *setup.largestFile};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit, unlike exit, does not run the exit handlers and
        // buffer flushes copied from the test program.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    // The test on pid_ matters after a failed fork: kill with -1 would signal every process that
    // this user may signal.
    if (!status_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::printedStates(size_t count, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    // Each state is a line of its own, the only lines that start with a brace.
    const auto printed = [this] {
        // The added line break lets a brace at the very start of the output count like the others:
        // "{..}\nlog\n{..}\n" gives 2.
        const std::string lines = '\n' + output();
        size_t found = 0;
        for (size_t at = lines.find("\n{"); at != std::string::npos; at = lines.find("\n{", at + 1))
            ++found;
        return found;
    };
    while (printed() < count) {
        // A game that has ended prints no more, so waiting on is useless. wait returns an
        // optional, so exit status 0 counts as ended too.
        if (Clock::now() > until || wait(std::chrono::milliseconds(0))) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void GameProcess::kill() {
    // Does not reap the child; status_ stays empty until wait collects it, as 137 (128 + 9) if the
    // signal ended the game.
    if (!status_ && pid_ > 0) ::kill(pid_, SIGKILL);
}

std::optional<int> GameProcess::wait(std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    while (!status_ && pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // Tested after the first waitpid, so a limit of zero still polls once.
        if (Clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

std::string GameProcess::output() const {
    return readBytes(output_);
}

std::string GameProcess::error() const {
    return readBytes(error_);
}

bool GameRun::clean() const {
    // The texts are searched as well because the undefined behaviour sanitizer can report an error
    // and still let the program exit with 0. A run that reached its time limit has no status and
    // is not clean.
    return status == 0 && error.find("Sanitizer") == std::string::npos &&
           error.find("runtime error:") == std::string::npos;
}

nlohmann::json GameRun::last() const {
    return states.empty() ? nlohmann::json() : states.back();
}

GameRun runGame(const RunSetup& setup, const std::string& script) {
    GameRun run;
    {
        GameProcess game(setup, script);
        run.status = game.wait(setup.limit);
        run.error = game.error();
        std::istringstream lines(game.output());
        // Parsing without exceptions turns a state line that was cut short into a discarded value
        // instead of ending the test.
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with('{'))
                run.states.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    // Only after the block above, whose end kills a game that is still running: it must not find
    // the home writable again.
    if (setup.readOnlyHome && geteuid() != 0) allowWriting(setup.home, true);
    return run;
}

void copyTree(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string readBytes(const fs::path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace robust
