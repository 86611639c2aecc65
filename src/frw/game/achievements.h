#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frw/callback/subscription.h"
#include "frw/file/stream_file.h"
#include "frw/math/path.h"
#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"

namespace frw::game {

/// One achievement: the progress value that completes it, and its identifier at the online game
/// service. A row with a negative threshold ends a table.
struct AchievementInfo {
    int threshold;
    const char* name;
};

/// The player's progress towards a fixed table of achievements, kept in the file "achievements".
///
/// The game raises the progress values as things happen; while a scene holds the store, `update`
/// notices each achievement that is complete, slides a banner (skin, icon and text) in from the
/// top, holds it and slides it away, and submits the achievement to the online game service.
/// Submissions that the service refuses are kept and handed in again at the next sign-in.
///
/// There is one store: the last one made (with `make`) is the instance, and it keeps itself
/// alive, whoever else lets go of it, until `finalize` or until a newer one takes its place.
class achievements : public res::manager, public callback::listener {
public:
    static constexpr int kMostAchievements = 64;
    static constexpr float kBannerCentreX = 160;

    /// Frame names are one per achievement, then the skin's; null for none. The sheet is loaded
    /// (and unloaded with the store) when one is named.
    achievements(const char* fontPath, const char* sheetPlist, const char** frameNames,
                 const AchievementInfo* table, const int* textIds, int count, float scale);
    /// With pictures in place of a sheet: the skin, and the icons as a character file with one
    /// animation per achievement; each of the two with a variant for small screens.
    achievements(const char* fontPath, const char* skinFile, const char* iconFile,
                 const char* skinFileSD, const char* iconFileSD, const AchievementInfo* table,
                 const int* textIds, int count, float scale);
    ~achievements() override;

    static achievements* getInstance() { return instance_; }
    static void finalize();
    /// The store with frame names is made by the game itself.
    static void initialize(const char*, const char*, const char**, const AchievementInfo*,
                           const int*, int, float) {}
    static void initialize(const char* fontPath, const char* skinFile, const char* iconFile,
                           const char* skinFileSD, const char* iconFileSD,
                           const AchievementInfo* table, const int* textIds, int count,
                           float scale);

    /// False, and nothing changes, for a file that is missing or of another kind.
    bool Load();
    /// Writes when anything differs from the file as last read or written; true when the file
    /// holds the progress afterwards.
    bool Save();
    /// Starts over from zero progress, and writes the file.
    void Reset();
    /// Rebuilds the table of identifiers from the progress values.
    void Init();

    /// Announces an achievement. The percentage is not used.
    void ShowAchievement(int index, double percent, bool save);
    /// The first with that identifier; an unknown one shows nothing.
    void ShowAchievement(const char* id, double percent, bool save);
    void SetAchievementDone(int index);
    /// Once in the store's life, submits every complete achievement.
    void ApplyChanges();
    /// Announces every complete achievement that has not been, then saves.
    void ForceShowAchievements();
    void createSpriteAchievementsByFrame(const char* frame);

    /// Nothing happens unless a scene holds the store.
    void update(float dt) override;
    void onCallback(callback::manager* channel) override;

    // The player's progress. The game raises the values as it likes; `update` clamps them to the
    // thresholds.
    uint32_t& progress(int index) { return progress_.at(index); }
    uint32_t progress(int index) const { return progress_.at(index); }
    bool isShown(int index) const { return shown_.at(index) != 0; }
    bool isComplete(int index) const { return records_.at(index).complete; }
    const std::string& identifier(int index) const { return records_.at(index).id; }
    int count() const { return count_; }

    // The banner, for a game that lays it out itself in `onShowedAchievement`.
    res::sprite* skin() const { return skin_.get(); }
    res::sprite* icon() const { return icon_.get(); }
    res::font* label() const { return label_.get(); }
    /// Takes the place of the banner's text, and is pushed into the store.
    void replaceLabel(Ref<res::font> label);
    /// From the banner's centre line.
    Point skinOffset;
    Point iconOffset;
    Point labelOffset;
    /// Where the banner rests, in design units from the top.
    float baseHeight = 0;

    bool isBannerIdle() const { return state_ == Banner::Idle; }
    /// The achievement on the banner, or last on it.
    int current() const { return current_; }

protected:
    // Hooks for the game; the store itself does nothing in them.
    virtual void onSocialConnected() {}
    virtual void onSocialLeaderboardReportError(file::StreamFile*) {}
    virtual void onSocialLeaderboardReportDone() {}
    virtual void onSocialAchievementError(const char* /*id*/) {}
    virtual void onSocialAchievementUnlock(const char* /*id*/) {}
    /// A banner starts: the moment for a jingle.
    virtual void onSoundUnlock() {}
    /// A banner is about to be placed: the moment to lay it out.
    virtual void onShowedAchievement() {}
    virtual void onHiddenAchievement() {}
    /// The current music is silenced while a banner shows.
    virtual void pauseMusic();
    virtual void resumeMusic();

private:
    enum class Banner { Idle, SlidingIn, Holding, SlidingOut };

    struct Record {
        std::string id;
        bool complete = false;
    };
    using Block = std::array<uint8_t, 2 * 4 * kMostAchievements>;

    void start(const AchievementInfo* table, const int* textIds, int count, float scale);
    void join();
    void makeLabel(const char* fontPath);
    /// Scaled, hidden and pushed.
    Ref<res::sprite> bannerPart(Ref<res::sprite> part, int priority);
    /// Clamps each value to its threshold, and notes which are complete. With `reached`, also
    /// gives the first complete one that has not been announced.
    void scan(int* reached = nullptr);
    bool isBanner(int index) const { return index >= 0 && index < count_; }
    Block block() const;
    void take(const Block& stored);
    float skinHeight() const;
    float restingHeight() const;
    void placeBanner(float y);
    template <class Visit>
    void forEachBannerPart(Visit visit);
    void showBanner(float opacity);

    Owned<res::sprite> icon_;
    Owned<res::font> label_;
    Owned<res::sprite> skin_;
    int current_ = 0;
    float holdTimer_ = 0;
    float scale_ = 1;
    Banner state_ = Banner::Idle;
    math::path<float> slide_;

    std::array<int32_t, kMostAchievements> shown_{};
    std::array<uint32_t, kMostAchievements> progress_{};
    std::array<Record, kMostAchievements> records_{};
    /// The file's block as it was last read or written; empty when the file is not ours.
    std::vector<uint8_t> stored_;

    const AchievementInfo* table_ = nullptr;
    const int* textIds_ = nullptr;
    int count_ = 0;
    std::vector<std::string> frameNames_;
    bool hasFrameNames_ = false;
    bool dirty_ = false;
    bool applied_ = false;
    std::string sheet_;

    callback::Subscription channels_;

    static inline achievements* instance_ = nullptr;
};

}  // namespace frw::game
