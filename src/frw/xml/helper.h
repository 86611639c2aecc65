#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <span>

namespace frw::xml {

/// Reads a value from an attribute, or writes it there, in one call whose direction is a flag, so
/// that one function can both load and save a record. Lists are numbers joined by commas.
class XMLHelper {
public:
    static constexpr size_t kBufferSize = 1024;

    /// "1,2,3", with floats as "0.5000". Only whole numbers are written, as many as fit with the
    /// terminator. Without a buffer, one static buffer of `kBufferSize` shared by all three.
    static char* FloatsToString(std::span<const float> values, std::span<char> buffer = {});
    static char* IntsToString(std::span<const int> values, std::span<char> buffer = {});
    static char* UIntsToString(std::span<const unsigned> values, std::span<char> buffer = {});

    /// How many numbers were read, from the start up to the first that does not read or the
    /// first without a comma after it. Integers may be written as C writes them: "0x10", "010".
    static int StringToInts(const char* text, std::span<int> values);
    static int StringToUInts(const char* text, std::span<unsigned> values);
    /// Each number may be worked out from left to right, as in "2*3,4" or "10 + 5", as long as
    /// the numbers before an operator are whole: "1.5*2" is only 1.5.
    static int StringToFloats(const char* text, std::span<float> values);

    /// The first child of that name, or a new one at the end when `create` is set.
    static TiXmlElement* SubNode(TiXmlElement* parent, const char* name, bool create);

    // A value that is read is left as it was when the attribute is missing or does not read.
    // A bool is "true" or "1", or else "false" or "0". Nothing happens without an element.
    static void Exchange_Int(TiXmlElement* element, const char* name, int& value, bool write);
    static void Exchange_UInt(TiXmlElement* element, const char* name, unsigned& value, bool write);
    static void Exchange_Bool(TiXmlElement* element, const char* name, bool& value, bool write);
    static void Exchange_Float(TiXmlElement* element, const char* name, float& value, bool write);

    /// How many values were written or read; 0 without an element.
    static int Exchange_Ints(TiXmlElement* element, const char* name, std::span<int> values,
                             bool write);
    static int Exchange_UInts(TiXmlElement* element, const char* name, std::span<unsigned> values,
                              bool write);
    static int Exchange_Floats(TiXmlElement* element, const char* name, std::span<float> values,
                               bool write);
    /// The six floats of a box, its least corner first.
    static int Exchange_BBox(TiXmlElement* element, const char* name, std::span<float, 3> min,
                             std::span<float, 3> max, bool write);
};

}  // namespace frw::xml
