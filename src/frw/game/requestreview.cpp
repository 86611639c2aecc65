/*
 * Builds the popup that asks for a rating, and keeps on disk the count that decides when to offer
 * it. Both constructors take their buttons and then call `build`, which picks a layout for the
 * screen's shape and adds the buttons and the label. `checkReview` and `done` are static and share
 * just the two files, so they work without a popup.
 */
#include "frw/game/requestreview.h"

#include <algorithm>
#include <cstdint>

#include "frw/file/shortcuts.h"
#include "frw/res/placement.h"
#include "frw/text/manager.h"

namespace frw::game {
namespace {

constexpr std::string_view kCounterFile = "reviewcounter";
constexpr std::string_view kDoneFile = "reviewdone";
constexpr int32_t kDone = 0xFFFFFF;
constexpr float kLabelWidth = 310;

struct Layout {
    Point centre, no, yes, label;
};
constexpr Layout kLandscape{{240, 160}, {160, 200}, {320, 200}, {240, 100}};
constexpr Layout kPortrait{{160, 240}, {80, 330}, {240, 330}, {160, 170}};

}  // namespace

requestreview::requestreview(res::button* yes, res::button* no, const char* fontPath, int textId)
    : menuPopup("REQUEST REVIEW MENU"), yes_(Ref(yes)), no_(Ref(no)) {
    // The text manager has to exist before this constructor runs.
    build(fontPath, text::manager::getInstance()->get(unsigned(textId)));
}

requestreview::requestreview(res::button* yes, res::button* no, const char* fontPath,
                             const char* text)
    : menuPopup("REQUEST REVIEW MENU"), yes_(Ref(yes)), no_(Ref(no)) {
    // A null text becomes an empty one, because a `string_view` may not be made from a null
    // pointer.
    build(fontPath, text ? text : "");
}

void requestreview::build(const char* fontPath, std::string_view text) {
    label_ = res::font::create(fontPath ? fontPath : "", res::FontAlign::Centre, kLabelWidth);
    if (label_) label_->priority(int(kPriorityHigh));

    const Size screen = res::placement::screenPixels();
    // A square screen counts as portrait, since landscape needs a width greater than the height.
    const Layout& layout = screen.height < screen.width ? kLandscape : kPortrait;
    background().ratioPositioning = false;
    background().centred = true;
    background().position(layout.centre);

    push(no_.get());
    push(yes_.get());
    if (no_) no_->position(layout.no);
    if (yes_) yes_->position(layout.yes);
    if (label_) {
        label_->text(text);
        push(label_.get());
        label_->position(layout.label);
        label_->scale(1);
        label_->setColor(engine::kWhite);
        // The question stands over whatever the menu shows behind it, the title among them.
        label_->setOutline(engine::kBlack);
    }
}

requestreview::~requestreview() = default;

// With `n` = 3 and no counter yet, two calls store 1 and 2 and answer false. The third reaches 3,
// stores 0 and answers true, so the count starts over whether or not the player then rates.
bool requestreview::checkReview(int n) {
    if (file::exists(kDoneFile)) return false;
    // Added in 64 bits, so that a stored INT32_MAX does not overflow. The write below caps the
    // count at INT32_MAX before narrowing it.
    const int64_t count = int64_t{file::readInt(kCounterFile).value_or(0)} + 1;
    const bool ask = count >= n;
    file::writeInt(kCounterFile, ask ? 0 : int32_t(std::min<int64_t>(count, INT32_MAX)));
    return ask;
}

void requestreview::done() {
    // `checkReview` looks at whether this file exists, not at the number in it.
    file::writeInt(kDoneFile, kDone);
}

}  // namespace frw::game
