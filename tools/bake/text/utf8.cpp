/*
 * Decodes UTF-8 by the count of leading one bits in each byte, and fails on a misplaced or missing
 * continuation byte.
 */
#include "bake/text/utf8.h"

#include <bit>

namespace bake {

std::u32string decodeUtf8(std::string_view text, const Line& user) {
    std::u32string codes;
    int pending = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        const bool continues = ones == 1;
        if (continues != (pending > 0) || ones > 4) user.fail("the line is not UTF-8");
        const char32_t bits = byte & (0x7f >> ones);
        if (continues) {
            // A continuation byte adds six bits: C3 leaves 3, then A9 adds hexadecimal 29 and
            // makes E9.
            codes.back() = codes.back() << 6 | bits;
            --pending;
        } else {
            codes.push_back(bits);
            pending = ones == 0 ? 0 : ones - 1;
        }
    }
    // The text may end inside a character.
    if (pending > 0) user.fail("the line is not UTF-8");
    return codes;
}

}  // namespace bake
