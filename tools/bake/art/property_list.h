#pragma once

#include <string>
#include <string_view>

namespace bake::art {

/// Writes an XML property list whose root is a dictionary. Inside an array, keys are left empty.
class PropertyList {
public:
    void integer(std::string_view key, int value);
    void real(std::string_view key, double value);
    void boolean(std::string_view key, bool value);
    void string(std::string_view key, std::string_view value);

    /// A "dict" or an "array", holding what `addEntries` adds.
    template <class AddEntries>
    void container(std::string_view key, const std::string& tag, AddEntries addEntries) {
        entry(key, "<" + tag + ">");
        ++depth_;
        addEntries();
        --depth_;
        entry({}, "</" + tag + ">");
    }

    std::string document() const;

private:
    void entry(std::string_view key, std::string_view value);

    std::string body_;
    size_t depth_ = 1;
};

}  // namespace bake::art
