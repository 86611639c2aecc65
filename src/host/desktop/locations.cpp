/*
 * Works out the paths the program uses from its own executable, the command line and the
 * environment. The lookups report absence as an empty path or nullopt, and none of them creates a
 * directory.
 */
#include "host/desktop/locations.h"

namespace desktop {
namespace {

std::string asDirectory(const std::filesystem::path& path) {
    std::string text = path.string();
    if (!text.ends_with('/')) text += '/';
    return text;
}

}  // namespace

std::string Locations::cache() const {
    return asDirectory(home / "cache");
}

std::string Locations::store() const {
    return asDirectory(home / "store");
}

std::filesystem::path executablePath() {
    std::error_code error;
    // On Linux this link names the running executable; the overload with an error code reports a
    // failed read instead of throwing.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> packageBeside(const std::filesystem::path& executable) {
    const std::filesystem::path package = executable.parent_path() / "package";
    std::error_code ignored;
    // Both parts must be directories; a missing one counts as false, without an exception.
    for (const char* part : {"common", "iphone"})
        if (!std::filesystem::is_directory(package / part, ignored)) return std::nullopt;
    return package;
}

std::optional<std::filesystem::path> homeDirectory(const std::filesystem::path& chosen,
                                                   const Environment& environment) {
    // A relative choice is resolved against the working directory now, so that a later change of
    // directory does not move it.
    if (!chosen.empty()) return std::filesystem::absolute(chosen);
    // Relative values are to be ignored, as the XDG base directory rules have it.
    if (const std::filesystem::path data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "vexoria";
    if (const std::filesystem::path user = environment("HOME"); user.is_absolute())
        return user / ".local/share/vexoria";
    return std::nullopt;
}

}  // namespace desktop
