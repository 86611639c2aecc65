#pragma once

#include "frw/core/scene.h"
#include "frw/res/owned.h"
#include "frw/res/quad.h"

/// A black screen between two big scenes: as soon as its own entry has faded in, it asks for the
/// scene it leads to, which is then built behind the black.
class SceneFake : public frw::core::scene {
public:
    struct Leads {
        const char* target;
        /// Whether the scene shows a black quad of its own.
        bool black = true;
        /// Whether the data it was given go on to the target.
        bool handsOnData = false;
    };

    SceneFake(std::string_view name, Leads leads) : scene(name), leads_(leads) {}

protected:
    void update(float /*dt*/) override {}
    void initialize() override;
    void transitionFinish() override;
    void finalize() override;

private:
    Leads leads_;
    Owned<frw::res::manager> layer_;
    Owned<frw::res::quad> quad_;
};

/// Each of the family is made by its row of the scene table.
template <const char* Name, const char* Target, bool Black, bool HandsOnData>
class SceneFakeTo : public SceneFake {
public:
    static constexpr const char* kName = Name;

    SceneFakeTo() : SceneFake(Name, {Target, Black, HandsOnData}) {}
    static Ref<frw::core::scene> createit_() { return make<SceneFakeTo>(); }
};

namespace scene_names {
inline constexpr char kMenu[] = "SceneMenu";
inline constexpr char kGame[] = "SceneGame";
inline constexpr char kBonus[] = "SceneBonus";
inline constexpr char kIntro[] = "SceneIntro";
inline constexpr char kCustomControl[] = "SceneCustomControl";
inline constexpr char kFakeToGame[] = "SceneFakeToGame";
inline constexpr char kFakeToMenu[] = "SceneFakeToMenu";
inline constexpr char kFakeToBonus[] = "SceneFakeToBonus";
inline constexpr char kFakeToIntro[] = "SceneFakeToIntro";
inline constexpr char kFakeToButtonsEdit[] = "SceneFakeToButtonsEdit";
}  // namespace scene_names

using SceneFakeToGame = SceneFakeTo<scene_names::kFakeToGame, scene_names::kGame, true, false>;
/// Hands on `returnedFromRace` from the race and the bonus game.
using SceneFakeToMenu = SceneFakeTo<scene_names::kFakeToMenu, scene_names::kMenu, true, true>;
using SceneFakeToBonus = SceneFakeTo<scene_names::kFakeToBonus, scene_names::kBonus, true, true>;
/// Shows nothing: the loading scene fades out into the intro.
using SceneFakeToIntro = SceneFakeTo<scene_names::kFakeToIntro, scene_names::kIntro, false, false>;
using SceneFakeToButtonsEdit =
    SceneFakeTo<scene_names::kFakeToButtonsEdit, scene_names::kCustomControl, true, true>;
