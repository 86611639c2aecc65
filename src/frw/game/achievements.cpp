/*
 * Keeps the progress of achievements, stores which were reached and shown, and announces newly
 * completed ones with a banner. The function scan compares progress_ with the table of thresholds
 * and fills records_. While no banner runs, update looks for a complete row that was not shown
 * yet, starts its banner, submits it and saves, then steps the banner through sliding in, holding
 * and sliding out before it looks again. Load and Save move shown_ and progress_ through one
 * fixed-size block. Answers from the social service arrive in onCallback.
 */
#include "frw/game/achievements.h"

#include <algorithm>

#include "frw/core/error.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/game/unsent_achievements.h"
#include "frw/platform/platform.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"

namespace frw::game {
namespace {

constexpr std::string_view kFile = "achievements";
// Has to hold the header and a whole Block, or write_buffer refuses the data and Save fails.
constexpr int kCapacity = 0x4000;
/// "QZT", a blank, a zero and the version.
constexpr std::array<uint8_t, 6> kHeader{'Q', 'Z', 'T', ' ', 0, 3};

constexpr int kSkinPriority = int(kPriorityHigh) + 199;
constexpr int kLabelPriority = int(kPriorityHigh) + 201;
constexpr int kIconPriority = int(kPriorityHigh) + 300;
/// The label is this much narrower than the skin.
constexpr float kLabelMargin = 90;
constexpr size_t kLongestText = 255;

constexpr float kSlideTime = 1;
constexpr float kHoldTime = 3;
/// Where the banner slides out to.
constexpr float kGoneY = -100;

// Submissions are made for complete rows, so this percentage goes with them; partial progress is
// not sent.
constexpr double kWhole = 100;

/// Cut to at most `length` bytes, and never inside a character.
std::string_view cut(std::string_view text, size_t length) {
    // The byte at text[length] is the first one left out. While it is a UTF-8 continuation byte
    // the cut moves back: "ab" followed by C3 A9, cut to 3 bytes, gives "ab".
    if (text.size() <= length) return text;
    while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace

achievements::achievements(const char* fontPath, const char* sheetPlist, const char** frameNames,
                           const AchievementInfo* table, const int* textIds, int count, float scale)
    : manager("ACHIEVEMENTS MANAGER") {
    // Comes before the names are read because it clamps count_. The frameNames array needs count_
    // + 1 entries, one for each row and then the skin's.
    start(table, textIds, count, scale);
    if (frameNames)
        for (int i = 0; i <= count_; ++i)
            frameNames_.emplace_back(frameNames[i] ? frameNames[i] : "");
    hasFrameNames_ = frameNames != nullptr;
    const std::string_view sheet = sheetPlist ? sheetPlist : "";
    if (!sheet.empty() && sheet.find(".plist") == sheet.npos)
        logError(
            "frw::game::achievements::achievements(char const*, char const*, char const**, const "
            "frw::game::AchievementInfo*, int const*, int, float)",
            "DEVI PASSARE UN FILE PLIST");
    join();
    if (!sheet.empty()) {
        addSpriteDataSheet(sheet);
        sheet_ = sheet;
    }
    if (hasFrameNames_)
        skin_ = bannerPart(createSpriteByFrame("SKIN", frameNames_[count_]), kSkinPriority);
    makeLabel(fontPath);
}

achievements::achievements(const char* fontPath, const char* skinFile, const char* iconFile,
                           const char* skinFileSD, const char* iconFileSD,
                           const AchievementInfo* table, const int* textIds, int count, float scale)
    : manager("ACHIEVEMENTS MANAGER") {
    start(table, textIds, count, scale);
    join();
    const bool small = dsp::screen::getInstance() && dsp::screen::getInstance()->isSD();
    // The small picture needs both an SD screen and a path for it; otherwise the large one is
    // used, and a missing one becomes an empty name.
    const auto chosen = [small](const char* large, const char* sd) {
        return std::string_view(small && sd ? sd : large ? large : "");
    };
    skin_ = bannerPart(res::sprite::create(chosen(skinFile, skinFileSD), "SKIN"), kSkinPriority);
    icon_ = bannerPart(res::sprite::create(chosen(iconFile, iconFileSD), "Sprite achievements"),
                       kIconPriority);
    makeLabel(fontPath);
}

void achievements::start(const AchievementInfo* table, const int* textIds, int count, float scale) {
    table_ = table;
    textIds_ = textIds;
    count_ = std::clamp(count, 0, kMostAchievements);
    scale_ = scale;
    // The store keeps itself until `finalize`, or until another takes its place.
    retain();
    // If this destroys the earlier store, its destructor saves first, so the Load below sees its
    // last state. That destructor finds instance_ already pointing here and leaves it.
    if (achievements* earlier = std::exchange(instance_, this)) earlier->release();
    if (Load())
        Init();
    else
        Reset();
}

void achievements::join() {
    using callback::manager;
    channels_ = {*this,
                 {manager::SocialConnected(), manager::SocialLeaderboardReportError(),
                  manager::SocialLeaderboardReportDone(), manager::SocialAchievementError(),
                  manager::SocialAchievementUnlock()}};
}

// Has to run once skin_ is set, as the width comes from it: a skin 300 wide gives a label of 210,
// one of 80 gives 0.
void achievements::makeLabel(const char* fontPath) {
    // A skin narrower than the margin leaves a label that never wraps.
    const float width = skin_ ? std::max(0.f, skin_->size().width - kLabelMargin) : 0;
    Ref<res::font> made =
        res::font::create(fontPath ? fontPath : "", res::FontAlign::Centre, width);
    if (!made) return;
    made->priority(kLabelPriority);
    made->alpha(0);
    replaceLabel(std::move(made));
}

achievements::~achievements() {
    // Ends the subscriptions of join before the store is taken apart. The parts then go before the
    // sheet that their frames came from.
    channels_.reset();
    Save();
    icon_.reset();
    label_.reset();
    skin_.reset();
    if (!sheet_.empty()) removeSpritesFromDataSheet(sheet_);
    if (instance_ == this) instance_ = nullptr;
}

void achievements::finalize() {
    achievements* store = std::exchange(instance_, nullptr);
    if (!store) return;
    store->pop();
    store->release();
}

void achievements::initialize(const char* fontPath, const char* skinFile, const char* iconFile,
                              const char* skinFileSD, const char* iconFileSD,
                              const AchievementInfo* table, const int* textIds, int count,
                              float scale) {
    // The result can be dropped, since start retains the store.
    make<achievements>(fontPath, skinFile, iconFile, skinFileSD, iconFileSD, table, textIds, count,
                       scale);
}

void achievements::replaceLabel(Ref<res::font> label) {
    label_ = std::move(label);
    if (label_) push(label_.get());
}

// The file.

bool achievements::Load() {
    const file::Stream stream = file::manager::open(kFile, "rb", {}, kCapacity);
    // A short file is as foreign as one of another kind.
    if (!stream || stream->length() < int(kHeader.size() + Block{}.size())) return false;
    std::array<uint8_t, kHeader.size()> header{};
    stream->read_buffer(header.data(), int(header.size()));
    // Another version byte is refused as well, after which start calls Reset and a new file is
    // written over this one.
    if (header != kHeader) return false;
    Block stored{};
    stream->read_buffer(stored.data(), int(stored.size()));
    take(stored);
    // Kept so that Save can tell whether anything has changed since.
    stored_.assign(stored.begin(), stored.end());
    return true;
}

bool achievements::Save() {
    const Block now = block();
    // Comparing the bytes catches changes that did not set dirty_, such as those of
    // SetAchievementDone.
    if (!dirty_ && std::ranges::equal(now, stored_)) return true;
    file::Stream stream = file::manager::open(kFile, "wb", {}, kCapacity);
    stream->write_buffer(kHeader.data(), int(kHeader.size()));
    stream->write_buffer(now.data(), int(now.size()));
    // On failure stored_ and dirty_ stay as they were, so the next Save tries again.
    if (!file::manager::close(std::move(stream))) return false;
    stored_.assign(now.begin(), now.end());
    dirty_ = false;
    return true;
}

achievements::Block achievements::block() const {
    Block bytes{};
    uint8_t* at = bytes.data();
    const auto put = [&at](uint32_t value) {
        // Lowest byte first, so 300 is stored as 2C 01 00 00. The reader, take, expects the same
        // order, flags and then progress, and has to change along with this.
        for (int shift = 0; shift < 32; shift += 8) *at++ = uint8_t(value >> shift);
    };
    for (int32_t flag : shown_) put(uint32_t(flag));
    for (uint32_t value : progress_) put(value);
    return bytes;
}

void achievements::take(const Block& stored) {
    const uint8_t* at = stored.data();
    const auto get = [&at] {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= uint32_t(*at++) << shift;
        return value;
    };
    for (int32_t& flag : shown_) flag = int32_t(get());
    for (uint32_t& value : progress_) value = get();
}

void achievements::Reset() {
    shown_ = {};
    progress_ = {};
    scan();
    dirty_ = true;
    Save();
    Init();
}

void achievements::Init() {
    records_ = {};
    scan();
    dirty_ = false;
    applied_ = false;
    holdTimer_ = 0;
    state_ = Banner::Idle;
}

void achievements::scan(int* reached) {
    if (reached) *reached = -1;
    // A negative threshold ends the table, so rows behind it are not looked at even when count_ is
    // larger.
    for (int row = 0; row < count_ && table_ && table_[row].threshold >= 0; ++row) {
        const auto threshold = uint32_t(table_[row].threshold);
        // With a threshold of 10, a progress of 12 is cut to 10 and counts as complete. A
        // threshold of 0 is complete from the start.
        progress_[row] = std::min(progress_[row], threshold);
        records_[row].complete = progress_[row] >= threshold;
        records_[row].id = table_[row].name ? cut(table_[row].name, kLongestText) : "";
        if (reached && *reached < 0 && records_[row].complete && shown_[row] == 0) *reached = row;
    }
}

void achievements::SetAchievementDone(int index) {
    // Touches the progress alone; the next idle update finds the row by scan and shows it, unless
    // it was shown before.
    if (isBanner(index) && table_[index].threshold >= 0)
        progress_[index] = uint32_t(table_[index].threshold);
}

void achievements::ApplyChanges() {
    // Works once until Init clears applied_. Complete rows are submitted whether or not their
    // banner was shown.
    if (std::exchange(applied_, true)) return;
    for (int i = 0; i < count_; ++i)
        if (records_[i].complete) platform::SocialSystem_AchievementsSubmit(records_[i].id, kWhole);
}

void achievements::ForceShowAchievements() {
    // Showing a row starts the banner afresh, so of several rows the last is the one left on
    // screen, while all of them are marked as shown.
    for (int i = 0; i < count_; ++i)
        if (records_[i].complete && shown_[i] == 0)
            ShowAchievement(records_[i].id.c_str(), kWhole, false);
    // Set after the loop, because ShowAchievement overwrites dirty_ with its save argument, here
    // false.
    dirty_ = true;
    Save();
}

// The banner.

void achievements::createSpriteAchievementsByFrame(const char* frame) {
    icon_ =
        bannerPart(createSpriteByFrame("Sprite achievements", frame ? frame : ""), kIconPriority);
}

Ref<res::sprite> achievements::bannerPart(Ref<res::sprite> part, int priority) {
    if (!part) return part;
    part->scale(scale_);
    part->priority(priority);
    part->alpha(0);
    push(part.get());
    return part;
}

void achievements::ShowAchievement(int index, double /*percent*/, bool save) {
    if (!isBanner(index)) return;
    if (hasFrameNames_) createSpriteAchievementsByFrame(frameNames_[index].c_str());
    onShowedAchievement();
    current_ = index;
    // Marked at the start of the banner, not at its end, so the next scan passes this row by.
    shown_[index] = 1;
    if (label_) {
        label_->alpha(0);
        const int textId = textIds_ ? textIds_[index] : -1;
        label_->text(
            cut(textId < 0 ? "" : text::manager::getInstance()->get(textId), kLongestText));
    }
    if (icon_) {
        icon_->alpha(0);
        icon_->playAnimation(index);
    }
    if (skin_) skin_->alpha(0);
    state_ = Banner::SlidingIn;
    dirty_ = save;
    // A skin 200 high at scale 0.5 goes from -100 to baseHeight + 50.
    slide_.start({-skinHeight() * scale_, restingHeight()}, kSlideTime);
    placeBanner(-skinHeight() * scale_);
    onSoundUnlock();
    pauseMusic();
}

void achievements::pauseMusic() {
    snd::manager::getInstance()->pauseCurrentMusic();
}

void achievements::resumeMusic() {
    snd::manager::getInstance()->resumeCurrentMusic();
}

void achievements::ShowAchievement(const char* id, double percent, bool save) {
    if (!id) return;
    // Of several rows with one id the first is taken. The stored ids were cut to 255 bytes, so a
    // longer one given here does not match.
    const auto found = std::ranges::find(records_, std::string_view(id), &Record::id);
    if (found == records_.end() || !isBanner(int(found - records_.begin()))) return;
    ShowAchievement(int(found - records_.begin()), percent, save);
    if (dirty_ && save) Save();
}

float achievements::skinHeight() const {
    return skin_ ? skin_->size().height : 0;
}

float achievements::restingHeight() const {
    return baseHeight + skinHeight() * 0.5f * scale_;
}

// Ties the parts to their offsets in one place, so that moving and fading treat them alike and
// missing parts are skipped.
template <class Visit>
void achievements::forEachBannerPart(Visit visit) {
    for (auto [part, offset] : {std::pair<res::element*, Point>{skin_.get(), skinOffset},
                                {label_.get(), labelOffset},
                                {icon_.get(), iconOffset}})
        if (part) visit(*part, offset);
}

void achievements::placeBanner(float y) {
    forEachBannerPart([y](res::element& part, Point offset) {
        part.position(kBannerCentreX + offset.x, y + offset.y);
    });
}

void achievements::showBanner(float opacity) {
    forEachBannerPart([opacity](res::element& part, Point) { part.alpha(opacity); });
}

void achievements::update(float dt) {
    if (!getScene()) return;
    // Keeps the store alive to the end of this call, even if something called from here drops the
    // last other reference.
    const Ref<achievements> self(this);
    manager::update(dt);
    switch (state_) {
        case Banner::Idle: {
            int reached = -1;
            scan(&reached);
            if (reached < 0) break;
            ShowAchievement(reached, kWhole, true);
            platform::SocialSystem_AchievementsSubmit(records_[reached].id, kWhole);
            // Stores the shown flag at once, so the banner does not come back after a restart.
            Save();
            break;
        }
        // Sliding takes 1 second each way with 3 of holding between, so a banner keeps the next
        // one waiting for about 5.
        case Banner::SlidingIn:
            placeBanner(slide_.update(dt));
            if (!slide_.done()) break;
            state_ = Banner::Holding;
            holdTimer_ = kHoldTime;
            showBanner(1);
            break;
        case Banner::Holding:
            holdTimer_ -= dt;
            // Zero still holds: with steps of 0.5 the sixth reaches 0 and the seventh ends the
            // hold.
            if (holdTimer_ >= 0) break;
            slide_.start({restingHeight(), kGoneY}, kSlideTime);
            state_ = Banner::SlidingOut;
            break;
        case Banner::SlidingOut:
            placeBanner(slide_.update(dt));
            if (!slide_.done()) break;
            onHiddenAchievement();
            resumeMusic();
            state_ = Banner::Idle;
            holdTimer_ = kHoldTime;
            showBanner(0);
            break;
    }
}

// The service's answers.

void achievements::onCallback(callback::manager* channel) {
    using callback::manager;
    const auto firstText = [channel]() -> const char* {
        return channel->strings.empty() ? "" : channel->strings[0].c_str();
    };
    if (channel == manager::SocialConnected()) {
        // A failed submission is handed to unsent::remember below; a new connection is the moment
        // to send those again.
        unsent::resubmit();
    } else if (channel == manager::SocialAchievementError()) {
        onSocialAchievementError(firstText());
        unsent::remember(firstText());
    } else if (channel == manager::SocialAchievementUnlock()) {
        onSocialAchievementUnlock(firstText());
    }
}

}  // namespace frw::game
