/*
 * Checks how the two kinds of label treat their text, their position and their font file. Failures
 * to load show up as an empty reference, and the log tells whether a complaint was made.
 */
#include <fstream>
#include <sstream>

#include "frw/res/font.h"
#include "frw/res/scroll.h"
#include "frw/res/ttffont.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::font;
using frw::res::FontAlign;
using frw::res::ttffont;

class Labels : public StageTest {
protected:
    // The layer keeps the label as well, so it stays in the scene while the test uses the returned
    // reference.
    Ref<font> label() {
        Ref<font> made = font::create(kFont, FontAlign::Left, 300);
        made->push(&layer_);
        return made;
    }
    frw::res::manager& layer_ = stage().addLayer();
};

TEST_F(Labels, ShowOutsideTextAsItStandsAndFillPatternsSafely) {
    const Ref<font> made = label();
    made->text("%d", 5);
    EXPECT_EQ(made->name(), "5");
    // Text given without arguments is not a pattern, so its percent signs survive.
    for (auto [shown, expected] :
         {std::pair<std::string, std::string>{"100%", "100%"}, {"%s%n%x", "%s%n%x"}, {"", ""}}) {
        made->text(shown);
        EXPECT_EQ(made->getString(), expected);
        EXPECT_EQ(made->name(), expected);
    }
    // A translation with a placeholder too many, or of the wrong kind.
    made->text("%s won %d laps %s", "Hank", "three");
    // A string handed to %d is shown as the string, and the placeholder left without an argument
    // stays visible.
    EXPECT_EQ(made->getString(), "Hank won three laps %s");
}

TEST_F(Labels, PlaceThemselvesOnlyWhenTheirPositionChanges) {
    const Ref<font> made = label();
    made->position(100, 100);
    // The label still remembers (100, 100), so repeating that position does nothing and the node
    // stays at the origin. After joining the scroll, the same call does place it.
    static_cast<engine::Node&>(*made).setPosition({});  // behind the label's back
    made->position(100, 100);
    EXPECT_EQ(made->getNodePosition(), (Point{}));
    frw::res::scroll::push(made.get());
    made->position(100, 100);
    EXPECT_NE(made->getNodePosition(), (Point{}));
    frw::res::scroll::pop(made.get());
}

TEST_F(Labels, NeedTheirKindOfFontFile) {
    EXPECT_FALSE(font::create("fonts/menu.png", FontAlign::Left, 100));
    EXPECT_FALSE(ttffont::create("fonts/menu.fnt", FontAlign::Left, 12, 100));
    // A file of the wrong kind is refused silently; a missing file of the right kind is logged.
    EXPECT_EQ(log_.find("Cannot load"), std::string::npos);
    EXPECT_FALSE(font::create("fonts/missing.fnt", FontAlign::Left, 100));
    EXPECT_NE(log_.find("Cannot load fonts/missing.fnt"), std::string::npos);
}

TEST_F(Labels, TakeTheFontsOfSomeLanguagesFromTheirOwnFolder) {
    // The test needs this system font, as it supplies the one loadable file.
    std::ifstream real("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    // The two files share a name but only this one is a font, so success or failure tells which
    // folder was read.
    writePackageFile("iphone/fonts/pl/words.ttf", (std::stringstream() << real.rdbuf()).str());
    writePackageFile("iphone/fonts/words.ttf", "not a font");
    for (auto [language, loads] : {std::pair{"pl", true}, std::pair{"en", false}}) {
        host_.setLanguage(language);
        EXPECT_EQ(static_cast<bool>(ttffont::create("fonts/words.ttf", FontAlign::Left, 12, 100)),
                  loads)
            << language;
    }
}

}  // namespace
}  // namespace test
