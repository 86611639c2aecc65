// HTTP requests, and the queue of remote files on top of them.

#include <fmt/core.h>
#include <tinyxml.h>

#include <algorithm>

#include "engine/io/http_client.h"
#include "frw/callback/manager.h"
#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/platform/download_version_manager.h"
#include "frw/platform/platform.h"
#include "frw/xml/xml.h"

namespace frw {
namespace {

using Channel = callback::manager;
using Versions = std::map<std::string, int, std::less<>>;

constexpr std::string_view kVersionFile = "downloaded.bin";
constexpr int kNameSize = 256;
// One entry takes 256 bytes of name and 4 of version, 260 in all. readVersions and writeVersions
// share this layout, so a change to one has to be made in the other.
constexpr int kEntrySize = kNameSize + sizeof(int32_t);

/// None before the first download has arrived. A file that promises more entries than it holds
/// counts as empty.
Versions readVersions() {
    Versions versions;
    const file::Stream stream = file::manager::open(kVersionFile, "rb");
    if (!stream) return versions;
    const int count = stream->read_int();
    // Dividing the remaining bytes, instead of multiplying the count, keeps a huge count from
    // overflowing. With 600 bytes left there is room for 2 entries, so a count of 3 is refused
    // before the loop reads anything.
    if (count < 0 || count > stream->remaining() / kEntrySize) {
        logLine(fmt::format("{} is damaged", kVersionFile));
        return versions;
    }
    for (int i = 0; i < count; ++i) {
        // The name is read in a statement of its own because it comes before the version in the
        // file. If a name occurs twice, the later version wins.
        const std::string name = stream->read_field(kNameSize);
        versions[name] = stream->read_int();
    }
    return versions;
}

// Opening with "wb" empties the old file, so the whole map is written each time and not just the
// entry that changed. The answer is that of closing the stream.
bool writeVersions(const Versions& versions) {
    file::Stream stream = file::manager::open(kVersionFile, "wb");
    if (!stream) return false;
    stream->write_int(static_cast<int32_t>(versions.size()));
    for (const auto& [name, version] : versions) {
        stream->write_field(name, kNameSize);
        stream->write_int(version);
    }
    return file::manager::close(std::move(stream));
}

/// A list comes from a server, and must not be able to write outside the writable directory.
bool isPlainFileName(std::string_view name) {
    // Without a separator the name is a single path component, so "a/b.bin" is refused. "." and
    // ".." contain no separator and need tests of their own.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

// Attributes that are missing come back as null and have to be caught before a string is made of
// them. Such an entry is dropped silently, a bad local name with a log line; the rest of the list
// goes on either way.
std::optional<platform::RemoteFileDoDownload> readEntry(const TiXmlElement& element) {
    const char* key = element.Attribute("key");
    const char* url = element.Attribute("url");
    const char* local = element.Attribute("local");
    if (!key || !url || !local) return std::nullopt;
    if (!isPlainFileName(local)) {
        logLine(fmt::format("download refused: \"{}\" is not a plain file name", local));
        return std::nullopt;
    }
    return {{key, url, local}};
}

// The channel is filled before run(), since that is when the listeners read it. Success carries
// the tag and the body, failure the response code in ints[0]; a failure with an empty tag leaves
// the channel's strings as they were.
void raiseOutcome(const std::string& tag, const engine::HttpResponse& response) {
    Channel* channel =
        response.succeeded ? Channel::HttpRequestGET() : Channel::HttpRequestGETError();
    if (response.succeeded || !tag.empty()) channel->strings = {tag};
    if (response.succeeded)
        channel->data = response.body;
    else
        channel->ints[0] = response.code;
    channel->run();
}

}  // namespace

std::vector<platform::RemoteFileDoDownload> platform::_remoteFilesToDownload;
// Index of the next entry to start, so it is already one past the current download.
size_t platform::_indexFilesToDownload = 0;
platform::RemoteFileDoDownload platform::_currentFileToDownload;
platform::Versions platform::_currentFilesDownloaded;
platform::Versions platform::_tempCurrentFilesDownloaded;
// In this order, because the platform object makes the listener.
std::unique_ptr<DownloadVersionManager> DownloadVersionManager::instance_;
// Statics of one source file are destroyed in reverse order, so the destructor can still reset
// instance_ when it calls finalize().
platform platform::_instance;

// This runs while statics are being initialised, before main, so the channel has to be obtainable
// that early.
DownloadVersionManager::DownloadVersionManager() : downloads_(*this, {Channel::HttpRequestGET()}) {}

void DownloadVersionManager::initialize() {
    if (!instance_) instance_ = std::make_unique<DownloadVersionManager>();
}

void DownloadVersionManager::onCallback(Channel* channel) {
    // Other requests arrive here too, and are no files of the list.
    const std::string& current = platform::currentFileToDownload().key;
    // The request's tag is the entry's key, which is how an arrival is matched to the list. The
    // comparison is with the entry that is current now: once nextRemoteFilesToDownload has moved
    // on, the tag of the entry before it no longer matches, unless the keys are the same.
    if (!current.empty() && !channel->strings.empty() && channel->strings[0] == current)
        platform::confirmDownloadedFile(current);
}

platform::platform() {
    DownloadVersionManager::initialize();
}

platform::~platform() {
    DownloadVersionManager::finalize();
}

platform* platform::getInstance() {
    return &_instance;
}

// Tag and URL are copied into strings, as the caller's views may be gone by the time the response
// arrives.
void platform::HttpRequestGET(Text tag, Text url) {
    engine::httpClient().send({.url = std::string(url)},
                              std::bind_front(raiseOutcome, std::string(tag)));
}

void platform::HttpRequestPOST(Text /*tag*/, Text url, const char* data, int length) {
    engine::httpClient().send(
        {.url = std::string(url), .body = std::string(data, std::max(length, 0))},
        [](const engine::HttpResponse&) {});
}

int platform::prepareRemoteFilesToDownload(Text xmlPath, const Keys& keys) {
    // Only a download that has arrived writes the version file, so a device without one has
    // simply downloaded nothing yet.
    _currentFilesDownloaded = readVersions();
    _tempCurrentFilesDownloaded.clear();
    _indexFilesToDownload = 0;
    _remoteFilesToDownload.clear();
    const std::optional<std::string> list = file::readAll(xmlPath);
    // By now the old queue has been cleared. Nothing is started and AssetManager_DownloadFinished
    // is not raised, so the caller has to act on the -1 itself.
    if (!list) return -1;
    return prepareRemoteFilesToDownload(list->data(), static_cast<int>(list->size()), keys);
}

int platform::prepareRemoteFilesToDownload(const char* xmlText, int length, const Keys& keys) {
    TiXmlDocument document;
    if (!xml::parseBuffer(document, Text(xmlText, std::max(length, 0)))) {
        // Unreadable text queues nothing, but the queue still moves on. If nothing is waiting,
        // this raises AssetManager_DownloadFinished, so a listener that waits for the end still
        // hears of it.
        nextRemoteFilesToDownload();
        return 0;
    }
    if (!document.RootElement()) return 0;

    int queued = 0;
    for (const TiXmlElement* element : xml::children(document.RootElement(), "file")) {
        if (int version = 0; element->Attribute("version", &version)) {
            const std::string local = xml::attribute(*element, "local");
            const auto known = _currentFilesDownloaded.find(local);
            if (known == _currentFilesDownloaded.end() || known->second < version)
                _tempCurrentFilesDownloaded[local] = version;
        }
        const auto entry = readEntry(*element);
        // An empty key list selects all entries. The version plays no part here: a file that is
        // already up to date is queued as well.
        if (entry && (keys.empty() || std::ranges::count(keys, entry->key) > 0)) {
            _remoteFilesToDownload.push_back(*entry);
            ++queued;
        }
    }
    // If no entry is waiting, the finished event is raised inside this call, before the caller has
    // received the count.
    nextRemoteFilesToDownload();
    return queued;
}

bool platform::nextRemoteFilesToDownload() {
    if (_indexFilesToDownload >= _remoteFilesToDownload.size()) {
        Channel::AssetManager_DownloadFinished()->run();
        return true;
    }
    // The entry is copied, so it stays valid when the queue is cleared or grows. With two entries,
    // the first two calls start a download and answer false, and the third raises the finished
    // event and answers true.
    _currentFileToDownload = _remoteFilesToDownload[_indexFilesToDownload++];
    HttpRequestGET(_currentFileToDownload.key, _currentFileToDownload.url);
    return false;
}

int platform::countRemoteFilesToDownload() {
    return static_cast<int>(_remoteFilesToDownload.size());
}

// Counts downloads started, not completed: with 4 entries it is 0.5 as soon as the second begins,
// and 1 while the last is still on its way. An empty queue answers 0 and avoids a division by
// zero.
float platform::progressRemoteFilesToDownload() {
    if (_remoteFilesToDownload.empty()) return 0;
    return float(_indexFilesToDownload) / float(_remoteFilesToDownload.size());
}

bool platform::saveCurrentFileDownloaded(Text key, const char* data, int length) {
    const RemoteFileDoDownload& current = _currentFileToDownload;
    // Before the first download the current key is empty and an empty key would match it; the test
    // of the local name catches that. A negative length must be stopped here, because as a size it
    // would become enormous.
    if (key != current.key || current.local.empty() || length < 0) return false;
    return file::writeAll(current.local, Text(data, length));
}

void platform::confirmDownloadedFile(Text key) {
    const auto announced = _tempCurrentFilesDownloaded.find(key);
    _currentFilesDownloaded[std::string(key)] =
        announced == _tempCurrentFilesDownloaded.end() ? 1 : announced->second;
    // A version file that cannot be written is reported on the channel of failed requests, but no
    // tag or code is set for it here.
    if (!writeVersions(_currentFilesDownloaded)) Channel::HttpRequestGETError()->run();
}

}  // namespace frw
