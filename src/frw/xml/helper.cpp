/*
 * Turns numbers into the text of XML attributes and back. The `write` flag of an exchange call
 * picks its direction: a list being saved goes through `join` into a buffer on the stack and from
 * there into the element, while a list being loaded goes from the attribute's text through
 * `readList`, or through `StringToFloats` for floats. Entries that reading does not get to keep
 * their values, so defaults set beforehand survive a missing or short attribute.
 */
#include "frw/xml/helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "frw/xml/xml.h"

namespace frw::xml {
namespace {

using Buffer = std::array<char, XMLHelper::kBufferSize>;

constexpr std::string_view kWhole = "{}";
// Four decimals are all that a saved list keeps: 0.33333 is written as "0.3333" and 0.00001 as
// "0.0000".
constexpr std::string_view kFloat = "{:.4f}";

// The next to-string call without a buffer overwrites this, so its text has to be used or copied
// before then.
Buffer sharedBuffer;

/// Joins the texts of the values with commas, leaving out whatever would not fit.
template <class Value>
int join(std::span<const Value> values, std::span<char> buffer, std::string_view form) {
    if (buffer.empty()) return 0;
    size_t used = 0;
    int written = 0;
    for (const Value value : values) {
        // The comma is part of the text of the number after it, so the two fit or fall out
        // together and no comma is left at the end.
        const std::string text =
            fmt::format(fmt::runtime(form), value).insert(0, written > 0 ? "," : "");
        // An equal size is already too long, as one byte is kept for the terminator. With 6 bytes,
        // 10, 20 and 30 give "10,20": 2 + 3 = 5 fits, 5 + 3 = 8 does not.
        if (used + text.size() >= buffer.size()) break;
        text.copy(buffer.data() + used, text.size());
        used += text.size();
        ++written;
    }
    buffer[used] = '\0';
    return written;
}

template <class Value>
char* toString(std::span<const Value> values, std::span<char> buffer, std::string_view form) {
    if (buffer.empty()) buffer = sharedBuffer;
    join(values, buffer, form);
    return buffer.data();
}

/// Reads numbers, each with `read`, as long as a comma follows the one before.
template <class Value, class Read>
int readList(const char* text, std::span<Value> values, const Read& read) {
    if (!text) return 0;
    int count = 0;
    for (const char* at = text; *at && count < static_cast<int>(values.size());) {
        const std::optional<Value> value = read(at);
        if (!value) break;
        values[count++] = *value;
        // Whatever stands between a number and its comma is skipped, so "4 x,5" gives 4 and 5. In
        // "7,,9" the second entry starts at a comma and does not read, which ends the list with a
        // count of 1.
        at = std::strchr(at, ',');
        if (!at) break;
        ++at;
    }
    return count;
}

// The result is clamped because `long` may be wider than `int`: "3000000000" gives 2147483647
// rather than a wrapped number.
std::optional<int> readInt(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text) return std::nullopt;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Reads in base 10, unlike `readInt`: "010" is 10, and "0x10" gives 0, as reading stops at the x.
// `strtoul` accepts a sign and wraps, so "-1" ends up as UINT_MAX.
std::optional<unsigned> readUInt(const char* text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end == text) return std::nullopt;
    return static_cast<unsigned>(std::min<unsigned long>(value, UINT_MAX));
}

// The cast is needed because `isspace` is undefined for negative `char` values. The terminator is
// no blank, so the loop stops there at the latest.
const char* skipBlanks(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    return text;
}

/// Where a whole number written from `text` on ends: after blanks, a sign and digits.
const char* endOfWholeNumber(const char* text) {
    text = skipBlanks(text);
    if (*text == '+' || *text == '-') ++text;
    while (std::isdigit(static_cast<unsigned char>(*text))) ++text;
    return text;
}

// Without a pending operator, `operation` is 0 and the value replaces whatever the entry held
// before.
float apply(char operation, float entry, float value) {
    switch (operation) {
        case '*': return entry * value;
        case '+': return entry + value;
        case '-': return entry - value;
        case '/': return entry / value;
        default: return value;
    }
}

bool isOperator(char c) {
    // `strchr` also finds the terminator, so without the first test the end of the text would pass
    // for an operator.
    return c != '\0' && std::strchr("*+-/", c);
}

template <class Value, class Read>
int exchangeList(TiXmlElement* element, const char* name, std::span<Value> values, bool write,
                 const Read& read, std::string_view form) {
    if (!element) return 0;
    if (!write) return read(element->Attribute(name), values);
    Buffer buffer;
    // `Value` is named here because it cannot be deduced from a span of mutable values.
    const int written = join<Value>(values, buffer, form);
    element->SetAttribute(name, buffer.data());
    return written;
}

}  // namespace

char* XMLHelper::FloatsToString(std::span<const float> values, std::span<char> buffer) {
    return toString(values, buffer, kFloat);
}

char* XMLHelper::IntsToString(std::span<const int> values, std::span<char> buffer) {
    return toString(values, buffer, kWhole);
}

char* XMLHelper::UIntsToString(std::span<const unsigned> values, std::span<char> buffer) {
    return toString(values, buffer, kWhole);
}

int XMLHelper::StringToInts(const char* text, std::span<int> values) {
    return readList(text, values, readInt);
}

int XMLHelper::StringToUInts(const char* text, std::span<unsigned> values) {
    return readList(text, values, readUInt);
}

// Each entry gathers its result in place, and `done` moves on only when no operator follows. In
// "2*3,4" the 2 is stored, the 3 makes it 6, the comma closes the entry, and 4 becomes the second:
// the answer is 2. There is no precedence, so "2+3*4" is 20.
int XMLHelper::StringToFloats(const char* text, std::span<float> values) {
    if (!text) return 0;
    int done = 0;
    char pending = 0;
    for (const char* at = text; *at && done < static_cast<int>(values.size());) {
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        if (end == at) break;
        values[done] = apply(pending, values[done], value);
        pending = 0;

        // The search for an operator starts where the whole digits end, not where `strtof`
        // stopped. For "1.5*2" that is the point, which is no operator, so the entry closes as 1.5
        // and the rest up to a comma is skipped.
        const char* next = endOfWholeNumber(at);
        if (std::isspace(static_cast<unsigned char>(*next))) next = skipBlanks(next);
        if (*next == '\0') {
            ++done;
            break;
        }
        if (isOperator(*next)) {
            pending = *next;
            at = next + 1;
            continue;
        }
        ++done;
        at = std::strchr(next, ',');
        if (!at) break;
        ++at;
    }
    return done;
}

TiXmlElement* XMLHelper::SubNode(TiXmlElement* parent, const char* name, bool create) {
    if (!parent) return nullptr;
    // With `create` no existing child is looked for, so a second call adds a second child of that
    // name. The parent owns the new element.
    if (create) return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
    return parent->FirstChildElement(name);
}

void XMLHelper::Exchange_Int(TiXmlElement* element, const char* name, int& value, bool write) {
    if (!element) return;
    if (write)
        element->SetAttribute(name, value);
    else
        element->QueryIntAttribute(name, &value);
}

void XMLHelper::Exchange_UInt(TiXmlElement* element, const char* name, unsigned& value,
                              bool write) {
    // A list of one, so a single value follows the same clamping and base as `readUInt`.
    Exchange_UInts(element, name, std::span(&value, 1), write);
}

void XMLHelper::Exchange_Bool(TiXmlElement* element, const char* name, bool& value, bool write) {
    if (!element) return;
    if (write) {
        element->SetAttribute(name, value ? "true" : "false");
        return;
    }
    // A `string_view` must not be made from null, so a missing attribute becomes an empty text,
    // which matches neither pair below.
    const std::string_view text = element->Attribute(name) ? element->Attribute(name) : "";
    if (text == "true" || text == "1") value = true;
    if (text == "false" || text == "0") value = false;
}

void XMLHelper::Exchange_Float(TiXmlElement* element, const char* name, float& value, bool write) {
    if (!element) return;
    if (write)
        element->SetDoubleAttribute(name, value);
    else
        queryFloat(*element, name, value);
}

int XMLHelper::Exchange_Ints(TiXmlElement* element, const char* name, std::span<int> values,
                             bool write) {
    return exchangeList(element, name, values, write, StringToInts, kWhole);
}

int XMLHelper::Exchange_UInts(TiXmlElement* element, const char* name, std::span<unsigned> values,
                              bool write) {
    return exchangeList(element, name, values, write, StringToUInts, kWhole);
}

int XMLHelper::Exchange_Floats(TiXmlElement* element, const char* name, std::span<float> values,
                               bool write) {
    return exchangeList(element, name, values, write, StringToFloats, kFloat);
}

int XMLHelper::Exchange_BBox(TiXmlElement* element, const char* name, std::span<float, 3> min,
                             std::span<float, 3> max, bool write) {
    // The box starts from the corners as they are, so after a short read the copies below put back
    // the old numbers: "1,2" changes only `min[0]` and `min[1]`.
    std::array<float, 6> box{min[0], min[1], min[2], max[0], max[1], max[2]};
    const int count = Exchange_Floats(element, name, box, write);
    std::copy_n(box.begin(), 3, min.begin());
    std::copy_n(box.begin() + 3, 3, max.begin());
    return count;
}

}  // namespace frw::xml
