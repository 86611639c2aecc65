/*
 * Judges text by its form alone, without resolving an address or touching a disk.
 */
#include "host/services/web_address.h"

#include <algorithm>
#include <cctype>

namespace host::services {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char any) {
               return std::tolower(static_cast<unsigned char>(any)) == lower;
           });
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    const bool host = url.size() > url.find("//") + 2;
    return web && host && std::ranges::none_of(url, [](char c) {
               return static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
           });
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos;
}

}  // namespace host::services
