#pragma once

#include <optional>

#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/math/path.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/manager_batch.h"
#include "frw/res/menu_popup.h"
#include "frw/res/owned.h"
#include "game/screens/bonus/bonus_info.h"
#include "game/screens/widgets/scanlines.h"

/// The timing game after a won race: an arrow sweeps up and down a bar, and a tap that stops it
/// on the target zone wins 10,000 points.
class SceneBonus : public frw::core::scene,
                   public frw::callback::listener,
                   public frw::message::listener {
public:
    enum class State {
        Instructions,
        Sweeping,
        Jumping,
        Sad,
        ResultShown,
        SuccessAppearing,
        FailureAppearing,
        Leaving,
    };

    static constexpr int kPrize = 10'000;

    explicit SceneBonus(std::string_view name) : scene(name) {}
    ~SceneBonus() override;
    static Ref<frw::core::scene> createit_();

    void update(float dt) override;
    void onCallback(frw::callback::manager* channel) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;

    State state() const { return state_; }
    const frw::res::sprite& bar() const { return *bar_; }
    const frw::res::sprite& arrow() const { return *arrow_; }
    const frw::res::sprite& zone() const { return *zone_; }
    /// Whether a tap now would win the prize.
    bool arrowOnZone() const;
    BonusInfo& instructions() const { return *info_; }

protected:
    void initialize() override;
    void transitionFinish() override;
    void finalize() override;

private:
    /// Places the zone on the bar, and the ends of the arrow's travel.
    void layOutTravel();
    /// The popups of a hit and of a miss, hidden.
    void buildResults();
    void startSweep();
    void setCursor(float value);
    void updateCursor(float dt);
    void correct();
    void wrong();
    void playerJump();
    void endSeqSuccess();
    void endSeqWrong();
    void showResult(frw::res::menuPopup& popup, int title, int line);
    void resultShowed();

    State state_ = State::Instructions;
    Owned<frw::res::menuPopup> failure_;
    Owned<frw::res::menuPopup> success_;
    Owned<frw::res::manager> layer_;
    Ref<frw::res::managerBatch> batch_;
    std::optional<Scanlines> scanlines_;
    Owned<frw::res::sprite> set_;
    Owned<frw::res::sprite> driver_;
    Owned<frw::res::sprite> bar_;
    Owned<frw::res::sprite> arrow_;
    Owned<frw::res::sprite> zone_;
    Owned<frw::res::font> title_;
    Owned<frw::res::font> line_;
    Owned<BonusInfo> info_;
    Point upper_;
    Point lower_;
    frw::math::path<float> travel_;

    frw::message::Registration registration_;
    frw::callback::Subscription taps_;
};
