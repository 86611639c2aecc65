/*
 * Turns the engine's paths into places on disk and reads or writes whole files there. The setters
 * store directories that end with '/' unless empty, so that a path is built by plain joining.
 * `getFileData` and `getFileDataFromZip` both resolve their path through
 * `fullPathFromRelativePath`, so the package directory has to be set before a relative path is
 * read. `readFile` and `replaceFile` take a disk path as it is and use none of this state.
 */
#include "engine/io/files.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/device.h"

namespace engine {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// An archive states its members' sizes itself, so a damaged one could ask for any amount.
constexpr zip_uint64_t kLargestMember = 64 << 20;

// An empty path stays empty: a '/' added to it would point at the root of the disk.
std::string asDirectory(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

std::string madeDirectory(std::string_view path) {
    std::error_code ignored;  // each write reports its own failure
    std::filesystem::create_directories(path, ignored);
    return asDirectory(path);
}

std::string withSingleSlashes(std::string path) {
    // `at` stays put after an erase, so a longer run shrinks too: "a///b" becomes "a//b" and then
    // "a/b".
    for (size_t at = 0; (at = path.find("//", at)) != path.npos;) path.erase(at, 1);
    return path;
}

std::optional<size_t> regularFileSize(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    if (!file) return false;
    // fwrite returns 0 for an item of no bytes, which would look like a failure, so empty content
    // skips it.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // fflush hands the buffered bytes to the system before fsync has them stored. In the other
    // order the sync would miss them.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::optional<std::string> readMember(zip_t* archive, const zip_stat_t& member) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive, member.index, 0), zip_fclose);
    if (!file || member.size > kLargestMember) return std::nullopt;
    // Reading past the end is what has the checksum verified.
    std::string bytes(member.size + 1, '\0');
    // A member of 3 bytes gets a buffer of 4: the first read must give 3 and the second 0. A
    // member longer than its stated size fails one of the two.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(member.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0)
        return std::nullopt;
    bytes.pop_back();
    return bytes;
}

}  // namespace

void Files::setPackageDirectory(std::string_view directory) {
    packageDirectory_ = asDirectory(std::filesystem::absolute(directory).string());
}

void Files::setWritablePath(std::string_view directory) {
    writablePath_ = madeDirectory(std::filesystem::absolute(directory).string());
}

void Files::setStorePath(std::string_view directory) {
    storePath_ = madeDirectory(std::filesystem::absolute(directory).string());
}

void Files::setResourceDirectory(std::string_view directory) {
    resourceDirectory_ = asDirectory(directory);
}

std::string Files::fullPathFromRelativePath(std::string_view path) const {
    if (path.starts_with('/')) return withSingleSlashes(std::string(path));
    // Only the place under the resource directory is checked. The other is returned whether or not
    // a file is there.
    const std::string resource = fmt::format("{}{}{}", packageDirectory_, resourceDirectory_, path);
    return withSingleSlashes(regularFileSize(resource) ? resource
                                                       : packageDirectory_ + std::string(path));
}

std::string Files::fullPathFromRelativeFile(std::string_view file, std::string_view relativeTo) {
    // In "fonts/a.fnt" the last '/' is at 5, so 6 characters are kept. Without a '/', npos + 1
    // wraps to 0 and `file` stands alone.
    return std::string(relativeTo.substr(0, relativeTo.rfind('/') + 1)).append(file);
}

std::optional<std::string> Files::getFileData(std::string_view path) const {
    std::optional<std::string> bytes = readFile(fullPathFromRelativePath(path));
    if (!bytes && popupNotify_) messageBox(fmt::format("Cannot read {}", path), "Missing file");
    return bytes;
}

std::optional<std::string> Files::getFileDataFromZip(std::string_view zipPath,
                                                     std::string_view member) const {
    const std::string path = fullPathFromRelativePath(zipPath);
    if (!regularFileSize(path)) {
        // No error: an archive of updates is looked for whether or not one was ever installed.
        log(LogPriority::Debug, "engine", fmt::format("there is no archive {}", zipPath));
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    std::optional<std::string> bytes;
    if (archive) {
        zip_stat_t entry;
        // A member that is not found gives nothing and no log line. The line below is for an
        // archive that does not open or a member that cannot be read whole.
        if (zip_stat(archive.get(), std::string(member).c_str(), 0, &entry) != 0) return bytes;
        bytes = readMember(archive.get(), entry);
    }
    if (!bytes) logRefused("archive", zipPath);
    return bytes;
}

std::optional<std::string> readFile(const std::string& path) {
    const std::optional<size_t> size = regularFileSize(path);
    const File file(size ? std::fopen(path.c_str(), "rbe") : nullptr, std::fclose);
    if (!file) return std::nullopt;
    std::string bytes(*size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    // `writeToDisk` has closed the file before the rename, which then puts it in the place of the
    // old one in a single step.
    if (writeToDisk(beside, bytes) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

}  // namespace engine
