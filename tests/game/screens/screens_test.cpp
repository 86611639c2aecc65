#include "game/screens/screens_test.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/editor/scene_custom_control.h"
#include "game/screens/editor/scene_test_touch.h"
#include "game/screens/menu/scene_menu.h"
#include "support/ogg_fixture.h"

namespace fs = std::filesystem;

namespace test {

namespace {

// Taking the name as a template argument leaves a function without parameters, which fits the
// scene table; each name gets a function of its own.
template <const char* Name>
Ref<frw::core::scene> standIn() {
    return make<StandInScene>(Name);
}

constexpr char kFirst[] = "First";
constexpr char kToGame[] = "SceneFakeToGame";
constexpr char kToMenu[] = "SceneFakeToMenu";
constexpr char kToEditor[] = "SceneFakeToButtonsEdit";

// A scene must be listed here before a test can enter it by name. The empty entry closes the table
// and stays last.
constexpr frw::core::SceneDefinition kScenes[] = {
    {kFirst, standIn<kFirst>},
    {"SceneMenu", SceneMenu::createit_},
    {"SceneBonus", SceneBonus::createit_},
    {"SceneCustomControl", SceneCustomControl::createit_},
    {"SceneTestTouch", SceneTestTouch::createit_},
    {kToGame, standIn<kToGame>},
    {kToMenu, standIn<kToMenu>},
    {kToEditor, standIn<kToEditor>},
    {}};

// The name is matched exactly against the loaded frames, with its ".png" where it has one.
struct FixtureFrame {
    const char* name;
    int width, height;
};

// The sizes of the menu's art, in texels.
constexpr FixtureFrame kFixtureFrames[] = {
    {"Key_Play", 112, 28},
    {"Key_Position2.png", 112, 28},
    {"Key_Cup", 112, 28},
    {"Key_Arcade", 112, 28},
    {"Key_Attack", 112, 28},
    {"Key_Free", 112, 28},
    {"Key_Options", 24, 24},
    {"Key_MoreGames", 24, 24},
    {"Key_Credits", 24, 24},
    {"Key_FBpost", 24, 24},
    {"Key_FBpage", 24, 24},
    {"Key_Twitter", 24, 24},
    {"Key_Wyndmoor", 24, 24},
    {"Back", 24, 24},
    {"Confirm", 24, 24},
    {"Exit_and_No", 24, 24},
    {"Key_Reset", 24, 24},
    {"SkinSoundTV", 24, 24},
    {"Sound_On", 24, 24},
    {"Sound_Off", 24, 24},
    {"OldTV_On", 24, 24},
    {"OldTV_Off", 24, 24},
    {"Key_Left", 22, 24},
    {"Key_Right", 22, 24},
    {"Key_Confirm", 64, 26},
    {"Key_Edit", 56, 20},
    {"Key_Position_Up", 10, 10},
    {"Key_Position_Down", 10, 10},
    {"Key_Position_Stable", 10, 10},
    {"TooStrong", 14, 14},
    {"Title", 140, 40},
    {"Ico_Gold", 16, 16},
    {"Ico_Silver", 16, 16},
    {"Ico_Bronze", 16, 16},
    {"Ico_Locked", 16, 18},
    {"Ico_Record", 12, 12},
    {"Ico_Selected", 10, 10},
    {"Info_Skin", 130, 70},
    {"RaceUnderSkin", 150, 90},
    {"Skin_Mission", 150, 110},
    {"Skin_TimeAttack", 150, 110},
    {"CarsUnderSkin", 150, 90},
    {"Skin_Cars", 150, 110},
    {"Skin_CarsNoStars", 150, 110},
    {"Stars_0", 40, 8},
    {"Stars_1", 40, 8},
    {"Stars_2", 40, 8},
    {"Stars_3", 40, 8},
    {"Stars_4", 40, 8},
    {"Stars_5", 40, 8},
    {"Control2", 60, 40},
    {"Direction_Normal", 12, 12},
    {"Direction_Inverse", 12, 12},
    {"Ico_Race", 16, 16},
    {"Ico_HeadToHead", 16, 16},
    {"Ico_TimeAttack", 16, 16},
    {"Ico_Eliminator", 16, 16},
    {"Ico_Overtake", 16, 16},
    {"Ico_Cones", 16, 16},
    {"Ico_ChickenCrushes", 16, 16},
    {"RaceInfo", 150, 100},
    {"Set", 160, 240},
    {"Driver_IdleFrame1", 24, 32},
    {"Bar", 10, 60},
    {"Correct", 10, 8},
    {"Arrow", 8, 6},
    {"Arrow_Left_EditVersion", 30, 30},
    {"Arrow_Right_EditVersion", 30, 30},
    {"Arrow_Up_EditVersion", 30, 30},
    {"Arrow_Dw_EditVersion", 30, 30},
    {"Pers21", 16, 24},
};

/// A sheet of those frames that no other sheet has, in rows on one plain picture.
std::string fixtureSheet() {
    std::ostringstream plist;
    plist << "<plist><dict><key>frames</key><dict>";
    // The corner where the next frame goes, and the tallest frame so far in the current row.
    int x = 0, y = 0, rowHeight = 0;
    for (const FixtureFrame& frame : kFixtureFrames) {
        // Frames the package already has keep their real art, so this works only after the
        // package's own sheets are loaded.
        if (frw::res::manager::getFrameByName(frame.name)) continue;
        // Starts a new row when the frame would pass the picture's 512 pixels. With the first five
        // frames all lacking, four of width 112 go to x = 0, 113, 226 and 339; the fifth would end
        // at 452 + 112 = 564, so it goes to x = 0, y = 29. The height is not checked here: all
        // rows have to fit the picture's 1024.
        if (x + frame.width > 512) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        plist << fmt::format(
            "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}"
            "</integer><key>width</key><integer>{}</integer><key>height</key><integer>{}"
            "</integer></dict>",
            frame.name, x, y, frame.width, frame.height);
        x += frame.width + 1;
        rowHeight = std::max(rowHeight, frame.height);
    }
    // The texture's name has to match the picture that preparePackage writes.
    plist << "</dict><key>texture</key><string>screens_fixture.png</string></dict></plist>";
    return plist.str();
}

/// The sounds whose playing the tests check.
constexpr Sound kHeardSounds[] = {Sound::DriverLocked, Sound::DriverUnlocked, Sound::Tap,
                                  Sound::BonusFailed,  Sound::BonusSuccess,   Sound::Crowd};

}  // namespace

// The files must be on disk before startGame, which reads sheets, texts and sounds from them.
ScreensTest::ScreensTest(Size surface) : FrameworkTest(surface, kScenes) {
    preparePackage();
    startGame();
}

// Runs while the base class is still whole, so the director can still be stopped.
ScreensTest::~ScreensTest() {
    stopGame();
}

// Works on a copy, so the fixture's files and whatever a test writes never touch the source
// package.
void ScreensTest::preparePackage() {
    const fs::path package = directory_.path() / "package";
    fs::create_directories(package);
    for (const char* folder : {"iphone", "common"})
        fs::copy(fs::path(VEXORIA_PACKAGE_DIR) / folder, package / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    writePackageImage("iphone/screens_fixture.png", solidImage(512, 1024, {90, 140, 200, 255}));
    // One short tone serves every checked sound, since isPlaying tells them apart by id and not by
    // content.
    const std::string tone = encodeOgg(sineWave(440, 22050 / 4));
    writePackageFile("Resources/Sfx/tone.ogg", tone);
}

void ScreensTest::startGame() {
    // As the game does it: the sounds before the resource directory.
    for (const Sound sound : kHeardSounds)
        sounds_.push_back(std::make_unique<frw::snd::soundset>(
            static_cast<unsigned>(soundId(sound)), "Sfx/tone.ogg", frw::snd::type::Sfx, false,
            frw::snd::flag::LoadAtOnce));
    // The manager gets plain pointers; sounds_ keeps the ownership and has to outlive their use.
    for (const auto& set : sounds_) frw::snd::manager::getInstance()->loadSoundSets(set.get());
    frw::file::manager::setResourceDirectory("iphone");
    for (const char* sheet :
         {"vexoria_game.plist", "vexoria_menugames.plist", "vexoria_bonus.plist"})
        if (fs::exists(directory_.path() / "package" / "iphone" / sheet))
            frw::res::manager::addSpriteDataSheet(sheet);
    // Comes after the package's sheets, because fixtureSheet asks the manager which frames are
    // still lacking.
    writePackageFile("iphone/screens_fixture.plist", fixtureSheet());
    frw::res::manager::addSpriteDataSheet("screens_fixture.plist");
    frw::text::manager::getInstance()->load("common/texts.xml");
    GameData::initialize();
    frw::game::popupmanager::initialize();
    host_.answers["System_CheckInternetConnection"] = 1;
    // Popups are moved on here once a frame. The pointer is looked up each time and may be null
    // when no manager exists.
    director().everyFrame = [](float dt) {
        if (auto* popups = frw::game::popupmanager::getInstance()) popups->update(dt);
    };
    // This only asks for the scene; the switch happens while the test steps.
    director().setNextScene(kFirst);
}

// Undoes startGame. The frame callback goes first because it reaches for the popup manager, the
// director stops while the managers still exist, and the sound sets are freed only after the sound
// manager that was given their pointers.
void ScreensTest::stopGame() {
    director().everyFrame = nullptr;
    engine::director().stop();
    frw::game::popupmanager::finalize();
    frw::snd::manager::destroy();
    sounds_.clear();
    GameData::finalize();
}

// The language is set on the host before startGame loads the texts. The package copy is still on
// disk, so it is not prepared again.
void ScreensTest::restartOn(Size surface, const std::string& language) {
    stopGame();
    restartFramework(surface);
    host_.setLanguage(language);
    startGame();
}

// A failed assertion leaves only this function, not the calling test. The last step gives the new
// scene a frame of its own before the test looks at it.
void ScreensTest::enter(std::string_view scene, void* data) {
    director().setNextScene(scene, frw::core::director::TransitionType::None, 0, data);
    ASSERT_TRUE(stepUntilScene(scene)) << scene;
    step();
}

// Looks before each step, so a scene that already runs costs no frame; the final look catches a
// switch made by the last step. With 10 frames that is up to 10 steps and 11 looks.
bool ScreensTest::stepUntilScene(std::string_view name, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (runningName() == name) return true;
        step();
    }
    return runningName() == name;
}

// The whole text must be equal, not just a part of it. Of several matches the last one visited is
// returned.
const frw::res::font* ScreensTest::labelShowing(std::string_view text) {
    return lastInScene<frw::res::font>(
        [text](const frw::res::font& label) { return label.getString() == text; });
}

const frw::res::element* ScreensTest::elementNamed(std::string_view name) {
    return lastInScene<frw::res::element>(
        [name](const frw::res::element& element) { return element.name() == name; });
}

void ScreensTest::tapOn(const frw::res::element& element) {
    const Rect rect = element.rect();
    // An origin of (100, 40) with a size of 24 x 24 gives (112, 52).
    const Point middle = rect.origin + Point{rect.size.width / 2, rect.size.height / 2};
    touchDown(middle);
    // Touch and release fall in separate frames, so the game runs once with the finger down.
    step();
    touchUp(middle);
    step();
}

bool ScreensTest::isPlaying(Sound sound) {
    return frw::snd::manager::getInstance()->isPlay(static_cast<unsigned>(soundId(sound)));
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ScreensTest::writtenFile(std::string_view name) const {
    std::ifstream file(fs::path(frw::file::manager::getWriteablePath()) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Replaces what the file held before; binary mode keeps the bytes as given.
void ScreensTest::writeFile(std::string_view name, std::string_view bytes) const {
    std::ofstream file(fs::path(frw::file::manager::getWriteablePath()) / name, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test
