#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

namespace engine {

/// One value of an XML property list. Asking for what it is not gives zero or nothing, so a chain
/// such as `list["frames"][name]["x"].asInt()` needs no checks on the way.
class PlistValue {
public:
    /// The root dictionary of a file. One that is missing or damaged is named in the log.
    static std::optional<PlistValue> load(std::string_view path);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    const std::string& asString() const { return text_; }
    int asInt() const;
    float asFloat(float absent = 0) const;
    bool asBool() const;

    /// The values of an array or a dictionary, in file order.
    const std::vector<PlistValue>& items() const { return items_; }
    /// Under which key this value stands in its dictionary.
    const std::string& key() const { return key_; }
    const PlistValue& operator[](std::string_view key) const;

private:
    enum class Kind { Null, Scalar, Array, Dictionary };

    static PlistValue parse(const TiXmlElement& element);
    /// A scalar whole, or an array or a dictionary without its items yet.
    static PlistValue start(const TiXmlElement& element);

    Kind kind_ = Kind::Null;
    std::string key_;
    std::string text_;
    std::vector<PlistValue> items_;
};

}  // namespace engine
