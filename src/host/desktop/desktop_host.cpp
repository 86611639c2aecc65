/*
 * Answers the engine's Java calls and property reads from tables that the constructor begins to
 * fill and later calls can change. A static call goes to the services_ hook first, then to
 * methods_, and an unknown one is logged and gets no answer. The answers for the alert and for
 * finishing only record the request in alerts_ and finished_, which the host's accessors expose.
 */
#include "host/desktop/desktop_host.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "engine/base/log.h"
#include "engine/device.h"

namespace desktop {
namespace {

constexpr std::string_view kManufacturer = "ro.product.manufacturer";
constexpr std::string_view kModel = "ro.product.model";

/// The first line of a file of the system's, or nothing.
std::string firstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    // A file that cannot be opened leaves the line empty, so the property is set to an empty
    // string.
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// A missing argument, or one that holds another type, gives an empty string, so callers need not
// check the count first.
std::string text(std::span<const engine::JavaValue> arguments, size_t index) {
    const std::string* value =
        index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : std::string();
}

}  // namespace

DesktopHost::DesktopHost(Language language) {
    namespace java = engine::java;
    answer(java::kLanguageCode, [code = language.code](auto) { return code; });
    answer(java::kLocale, [description = language.description](auto) { return description; });
    // The stored function keeps `this`, so it stays tied to this very object for as long as it is
    // in the table.
    answer(java::kShowAlert, [this](std::span<const engine::JavaValue> arguments) {
        Alert alert{.title = text(arguments, 0), .message = text(arguments, 1)};
        engine::log(engine::LogPriority::Info, "host",
                    fmt::format("alert box \"{}\": {}", alert.title, alert.message));
        alerts_.open(std::move(alert));
        return engine::JavaValue();
    });
    answer(java::kFinish, [this](auto) {
        finished_ = true;
        return engine::JavaValue();
    });
    // The computer's maker and model stand for the phone's.
    setSystemProperty(std::string(kManufacturer), firstLine("/sys/class/dmi/id/sys_vendor"));
    setSystemProperty(std::string(kModel), firstLine("/sys/class/dmi/id/product_name"));
}

void DesktopHost::answer(const engine::JavaMethod& name, Method method) {
    methods_[keyOf(name)] = std::move(method);
}

std::optional<engine::JavaValue> DesktopHost::callStatic(
    const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) {
    // An optional that holds a value ends the call here, even if the JavaValue inside it is empty.
    if (services_)
        if (auto answer = services_(method, arguments)) return answer;
    const Key key = keyOf(method);
    if (const auto found = methods_.find(key); found != methods_.end())
        return found->second(arguments);
    // insert reports true only for a key that is new to the set, so a method called every frame is
    // logged once.
    if (reportedMissing_.insert(key).second)
        engine::log(engine::LogPriority::Info, "host",
                    fmt::format("no such method: {}.{}{}", method.className, method.name,
                                method.signature));
    // No value means that no such method exists, unlike the empty JavaValue of a method that ran
    // and had nothing to return.
    return std::nullopt;
}

std::string DesktopHost::systemProperty(std::string_view name) {
    const auto found = properties_.find(name);
    return found == properties_.end() ? std::string() : found->second;
}

int64_t DesktopHost::wallClockMilliseconds() {
    if (wallClock_) return wallClock_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopHost::setSystemProperty(std::string name, std::string value) {
    properties_[std::move(name)] = std::move(value);
}

DesktopHost::Key DesktopHost::keyOf(const engine::JavaMethod& method) {
    // The key owns copies of the three names, as it outlives the call in the tables. With the
    // signature in it, overloads stay apart.
    return {std::string(method.className), std::string(method.name), std::string(method.signature)};
}

}  // namespace desktop
