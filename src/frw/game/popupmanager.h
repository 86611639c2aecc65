#pragma once

#include <memory>
#include <vector>

#include "frw/game/popup.h"
#include "frw/res/manager.h"

namespace frw::game {

/// The layer of floating popups. It owns them, and lets each go once it has faded out. It is
/// updated every frame, whether a scene holds it or not.
class popupmanager : public res::manager {
public:
    static void initialize();
    /// Null before `initialize`.
    static popupmanager* getInstance();
    /// Lets go of every popup still listed.
    static void finalize();

    popupmanager() : manager("POPUP LAYER MANAGER") {}

    /// A number at a design position.
    popupfont* addPopupText(const char* fontPath, int number, float x, float y, float speed);
    popupfont* addPopupText(const char* fontPath, int number, float x, float y, Rgb8 colour,
                            float speed);
    popupfont* addPopupTextTTF(const char* fontPath, int number, float x, float y, int size,
                               Rgb8 colour, float speed);
    popupicon* addPopupIcon(res::managerBatch* batch, const char* frame, float x, float y,
                            float speed);

    void update(float dt) override;

    size_t count() const { return popups_.size(); }

private:
    template <class Popup>
    Popup* add(std::unique_ptr<Popup> made, float speed);

    std::vector<std::unique_ptr<popup>> popups_;
};

}  // namespace frw::game
