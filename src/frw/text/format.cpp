#include "frw/text/format.h"

#include <fmt/printf.h>

namespace frw::text {
namespace {

/// How long the placeholder is that the text begins with, its '%' included; 0 when it is none.
/// Width and precision have two digits at most, so that a pattern cannot ask for a huge text.
size_t placeholderLength(std::string_view text) {
    size_t at = 1;
    const auto skip = [&](std::string_view allowed, size_t most) {
        const size_t start = at;
        while (at < text.size() && at - start < most && allowed.find(text[at]) != allowed.npos)
            ++at;
        return at > start;
    };
    constexpr std::string_view kDigits = "0123456789", kFlags = "-+0", kKinds = "diuxXcfs";
    constexpr size_t kMostDigits = 2;
    skip(kFlags, kFlags.size());
    skip(kDigits, kMostDigits);
    if (skip(".", 1)) skip(kDigits, kMostDigits);
    return skip(kKinds, 1) ? at : 0;
}

std::string fill(std::string_view placeholder, const FormatArgument& argument) {
    const auto as = [&](std::string_view suitable, auto value) {
        if (suitable.find(placeholder.back()) == suitable.npos) return fmt::format("{}", value);
        try {
            return fmt::sprintf(placeholder, value);
        } catch (const fmt::format_error&) {  // a flag that does not go with the kind
            return fmt::format("{}", value);
        }
    };
    if (const auto* whole = std::get_if<int64_t>(&argument.value)) return as("diuxXc", *whole);
    if (const auto* real = std::get_if<double>(&argument.value)) return as("f", *real);
    return as("s", std::get<std::string_view>(argument.value));
}

}  // namespace

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const FormatArgument* next = arguments.begin();
    while (!pattern.empty()) {
        const size_t length = pattern.front() == '%' ? placeholderLength(pattern) : 0;
        if (length > 0 && next != arguments.end()) {
            text += fill(pattern.substr(0, length), *next++);
            pattern.remove_prefix(length);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace frw::text
