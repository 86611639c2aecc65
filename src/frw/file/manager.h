#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frw/file/stream_file.h"

namespace frw::file {

/// Opens and stores files. It has no state of its own, so its operations need no instance.
/// See also the one-liners of "frw/file/shortcuts.h".
class manager {
public:
    static constexpr int kDefaultCapacity = 0x4000;

    /// Also switches the engine's missing-file alerts off.
    static manager* initialize();
    static manager* getInstance();
    static void finalize();

    /// A mode with a "w" gives an empty stream for that name in the writable directory, which
    /// `close` stores. Any other mode looks in the package (or in the archive, if one is given),
    /// the writable directory and "Resources/", in that order, and gives null for a file that is
    /// missing or empty. An empty passphrase means a plain file.
    static Stream open(std::string_view path, std::string_view mode,
                       std::string_view passphrase = {}, int capacity = kDefaultCapacity,
                       std::string_view zipPath = {});
    /// Whether a written file was stored; if not, the file that was there is untouched. True for
    /// a stream that was read, false for none.
    static bool close(Stream stream);

    /// Blowfish under a key made of the passphrase. The result is padded to whole blocks.
    static std::string cryptData(std::string_view bytes, std::string_view passphrase);
    static std::string decryptData(std::string_view bytes, std::string_view passphrase);

    static void setResourceDirectory(std::string_view directory);
    /// Each ends with '/', unless it is empty.
    static std::string getResourceDirectory();
    static std::string getWriteablePath();
    static std::string getStorePath();

    static std::optional<std::string> getFileData(std::string_view path);
    static std::optional<std::string> getFileDataFromZip(std::string_view zipPath,
                                                         std::string_view member);
    static std::string fullPathFromRelativePath(std::string_view path);
    static std::string fullPathFromRelativeFile(std::string_view file, std::string_view relativeTo);
    static void setPopupNotify(bool on);
    static bool isPopupNotify();
    /// Nothing is cached.
    static void purgeCachedEntries() {}
};

}  // namespace frw::file
