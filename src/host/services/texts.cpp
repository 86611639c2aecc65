/*
 * Looks a text up in the game's table, falls back to the caller's words when it is empty, and
 * flattens it to one line.
 */
#include "host/services/texts.h"

#include <algorithm>

#include "frw/text/manager.h"

namespace host::services {

std::string gameText(unsigned id, std::string_view otherwise) {
    std::string text = frw::text::manager::getInstance()->get(id);
    if (text.empty()) return std::string(otherwise);
    std::ranges::replace_if(
        text, [](char c) { return c == '|' || c == '\n'; }, ' ');
    return text;
}

}  // namespace host::services
