#include "game/data/my_achievements.h"

#include <array>
#include <string>

#include "frw/snd/manager.h"
#include "game/data/sounds.h"

namespace {

constexpr const char* kFont = "fonts/menu.fnt";
constexpr const char* kSkinFrame = "Skin_Ach_InGame";
/// The banner's pixel art is drawn four times larger.
constexpr float kScale = 4;
/// The label is this much narrower than the skin.
constexpr float kLabelMargin = 90;
constexpr int kLabelPriority = static_cast<int>(kPriorityHigh) + 201;
constexpr float kLabelScale = 1.6f;
constexpr float kShownLabelScale = 2;
/// From the banner's centre line.
constexpr Point kLabelOffset{-65, -10};
/// The icon sits this far inside the skin's left edge, and a little higher than its centre.
constexpr float kIconInset = 15;
constexpr float kIconRaise = -2;

/// What the store is handed pointers to, kept for the whole run.
struct Tables {
    Tables() {
        for (int row = 0; row < kAchievementCount; ++row) {
            icons[row] = achievementIcon(row);
            identifiers[row] = achievementIdentifier(row);
            frames[row] = icons[row].c_str();
            rows[row] = {kAchievementRows[row].target, identifiers[row].c_str()};
            textIds[row] = kAchievementTextBase + row;
        }
        frames[kAchievementCount] = kSkinFrame;
        rows[kAchievementCount] = {-1, nullptr};
    }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    std::array<std::string, kAchievementCount> icons;
    std::array<std::string, kAchievementCount> identifiers;
    /// The icons, then the skin.
    std::array<const char*, kAchievementCount + 1> frames{};
    /// Ended by a row without a target.
    std::array<frw::game::AchievementInfo, kAchievementCount + 1> rows{};
    std::array<int, kAchievementCount> textIds{};
};

Tables& tables() {
    static Tables made;
    return made;
}

float frameWidth(const frw::res::element* part) {
    return part ? part->size().width * kScale : 0;
}

}  // namespace

MyAchievements::MyAchievements()
    : achievements(kFont, nullptr, tables().frames.data(), tables().rows.data(),
                   tables().textIds.data(), kAchievementCount, kScale) {
    // Anchored at its top left, so that the text runs from beside the icon downwards.
    Ref<frw::res::font> label =
        frw::res::font::create(kFont, frw::res::FontAlign::Left, frameWidth(skin()) - kLabelMargin,
                               frw::res::FontAlignV::Top);
    if (!label) return;
    label->priority(kLabelPriority);
    label->scale(kLabelScale);
    label->setColor(engine::kWhite);
    label->alpha(0);
    replaceLabel(std::move(label));
}

MyAchievements* MyAchievements::getInstance() {
    return dynamic_cast<MyAchievements*>(frw::game::achievements::getInstance());
}

void MyAchievements::record(Feat feat) {
    if (MyAchievements* store = getInstance()) countFeat(*store, feat);
}

void MyAchievements::onSoundUnlock() {
    frw::snd::manager::getInstance()->pauseCurrentMusic();
    frw::snd::play(Sound::Achievement);
}

void MyAchievements::onShowedAchievement() {
    if (label()) label()->scale(kShownLabelScale);
    if (icon()) icon()->scale(kScale);
    labelOffset = kLabelOffset;
    iconOffset = {-frameWidth(skin()) * 0.5f + frameWidth(icon()) * 0.5f + kIconInset, kIconRaise};
}
