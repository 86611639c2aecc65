#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace frw::text {

/// A number or a text to fill a placeholder with. It does not own the text.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills printf's placeholders (d, i, u, x, X, c, f, s, with flags, width and precision) in a
/// pattern that need not be trusted, such as a translation.
///
/// An argument of the wrong kind is shown as what it is, and one too many is ignored. A
/// placeholder too many stays as it is written, and so does any other '%' but "%%".
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace frw::text
