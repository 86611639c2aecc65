#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What every node that shows a text offers. Texts are UTF-8.
class Label {
public:
    const std::string& getString() const { return text_; }
    void setString(std::string_view text) {
        if (text == text_) return;
        text_ = text;
        layOut();
    }

protected:
    ~Label() = default;
    virtual void layOut() = 0;

    std::string text_;
};

}  // namespace engine
