#pragma once

#include <string>

#include "frw/res/button.h"
#include "frw/res/font.h"
#include "frw/res/menu_popup.h"

namespace frw::game {

/// The popup that asks the player to rate the game: a text, and the menu's YES and NO buttons.
///
/// Its counter decides when: "reviewcounter" counts the occasions since the popup was last
/// offered, and once "reviewdone" exists the player is never asked again.
class requestreview : public res::menuPopup {
public:
    /// The label shows the text of that id.
    requestreview(res::button* yes, res::button* no, const char* fontPath, int textId);
    requestreview(res::button* yes, res::button* no, const char* fontPath, const char* text);
    ~requestreview() override;

    /// Counts one occasion; true on every `n`-th until the player has rated.
    static bool checkReview(int n);
    /// The player has rated.
    static void done();

    void update(float dt) override { manager::update(dt); }

    res::font* label() const { return label_.get(); }
    res::button* yes() const { return yes_.get(); }
    res::button* no() const { return no_.get(); }

private:
    void build(const char* fontPath, std::string_view text);

    Owned<res::button> yes_;
    Owned<res::button> no_;
    Owned<res::font> label_;
};

}  // namespace frw::game
