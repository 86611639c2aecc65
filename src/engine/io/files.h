#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds and reads files. Contents are byte strings, and a file that is missing is no error: it
/// gives nothing, without a log line.
///
/// A relative path is looked up in the package under the resource directory, then as it stands.
/// An absolute path is on disk. Doubled slashes are harmless.
class Files {
public:
    void setPackageDirectory(std::string_view directory);
    /// The player's two directories. They are made when they are missing.
    void setWritablePath(std::string_view directory);
    void setStorePath(std::string_view directory);
    void setResourceDirectory(std::string_view directory);

    /// Each ends with '/', unless it is empty.
    const std::string& getWritablePath() const { return writablePath_; }
    const std::string& getStorePath() const { return storePath_; }
    const std::string& getResourceDirectory() const { return resourceDirectory_; }

    /// Where the file lies on disk, or would lie if the package had it.
    std::string fullPathFromRelativePath(std::string_view path) const;
    /// The path of `file` in the folder that holds `relativeTo`.
    static std::string fullPathFromRelativeFile(std::string_view file, std::string_view relativeTo);

    std::optional<std::string> getFileData(std::string_view path) const;
    /// An archive that is missing or damaged is named in the log.
    std::optional<std::string> getFileDataFromZip(std::string_view zipPath,
                                                  std::string_view member) const;

    /// Whether a file that cannot be read opens an alert box. Off at first.
    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }

private:
    std::string packageDirectory_;
    std::string writablePath_;
    std::string storePath_;
    std::string resourceDirectory_;
    bool popupNotify_ = false;
};

Files& files();

/// A whole regular file, by its path on disk.
std::optional<std::string> readFile(const std::string& path);

/// Writes beside the file, flushes to disk and renames, so that a crash or a full disk leaves
/// either the old content or the new. False when the old content stays.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace engine
