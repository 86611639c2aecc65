/*
 * Bakes small art sources in a temporary directory and compares the pictures, error messages and
 * files that come out. `ArtStage` writes the sources, loads them as a library and turns pictures
 * into rows of palette keys, so that a case is one line of input and one of output. The `Sheet`
 * tests pack pictures made in code, and the last test reads the real content directory instead of
 * the fixture's.
 */
#include "bake/art/art.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/art/library.h"
#include "bake/art/sheet.h"
#include "bake/core/files.h"
#include "common/temporary_directory.h"

namespace {

using bake::Colour;
using bake::Image;
using bake::art::Library;
using bake::art::Picture;
using bake::art::Sheet;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A source's lines are separated by ';' here. Every test can use the parts "Ell" and "Box".
class ArtStage : public testing::Test {
protected:
    // Runs before each test, so every one starts with these sources in a directory of its own. Ell
    // is 2 by 3 with its upper right empty, and Box is 3 by 3.
    void SetUp() override {
        write("palette.txt", "R red ff0000;G green 00ff00;B blue 0000ff");
        write("z/parts.art",
              "part Ell;grid;R.;R.;RG;end;part Box;grid;RGR;GBG;RGR;end;"
              "part FontA;grid;R;R;end;part FontB;grid;GG;.G;end");
    }

    // Each call replaces `test.art` and builds a new library from the whole directory, the shared
    // parts included. Mistakes in the source can already throw here.
    Library load(const std::string& source) {
        write("test.art", source);
        return Library(root_, palette());
    }

    void bake(const Library& library) { bake::art::writePackage(library, root_ / "package"); }

    /// A baked property list without its line breaks and indentation.
    std::string baked(const char* file) const {
        std::string text = bake::readFile(root_ / "package" / file);
        // Lets the expected text be written as one unbroken run. Pictures are read this way too,
        // but only searched for their format's mark.
        std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\t'; });
        return text;
    }

    /// The picture as rows of keys, a blank between them. '?' is a colour outside the palette.
    std::string keys(const Image& image) const {
        const bake::Palette colours = palette();
        std::string rows;
        for (int y = 0; y < image.height(); ++y) {
            if (y > 0) rows += ' ';
            for (int x = 0; x < image.width(); ++x) {
                // The mark depends on alpha alone at first, and a palette entry of the same colour
                // then replaces it with its key.
                rows += image.at(x, y).a == 0 ? '.' : '?';
                for (const auto& entry : colours.entries())
                    if (entry.colour == image.at(x, y)) rows.back() = entry.key;
            }
        }
        return rows;
    }

private:
    bake::Palette palette() const { return bake::Palette(root_ / "palette.txt"); }

    void write(const char* file, std::string lines) {
        // One statement per line, so the line number in an expected message is found by counting
        // the semicolons before it and adding one.
        std::ranges::replace(lines, ';', '\n');
        bake::writeFile(root_ / file, lines);
    }

    // Has to stay declared before `root_`, which refers to the path inside it.
    tools::TemporaryDirectory directory_;
    const std::filesystem::path& root_ = directory_.path();
};

TEST_F(ArtStage, DrawsWhatEachStatementSays) {
    // Sources follow "part P ", so one that begins with ';' gives no size and the picture takes
    // that of its content: Ell turned once is 3 by 2. In the first case a 3 by 2 blue ground gets
    // the grid from column 1 on: "R." makes the top row BRB and ".G" makes the lower one BBG, as
    // an empty cell leaves the ground alone.
    const std::pair<const char*, const char*> cases[] = {
        {"3 2;fill blue;grid 1 0;R.;.G;end", "BRB BBG"},
        {"4 4;rect 0 0 4 4 R round=1", ".RR. RRRR RRRR .RR."},
        {"5 4;ellipse 0 0 5 4 R hollow=yes", ".RRR. R...R R...R .RRR."},
        {"4 4;polygon G 0 0 3 3 0 3", "G... GG.. GGG. GGGG"},
        {"3 3;line R 0 0 2 2 2 0;dots B 0 2", "R.R .RR B.R"},
        {"6 1;gradient 0 0 6 1 R G B to=right blend=1", "RRGGBB"},
        {"4 2;fill R dither=50", "R.R. .R.R"},
        {";stamp Ell turn=1", "RRR G.."},
        {";stamp Ell flip=xy swap=RG,GR", "RG .G .G"},
        {"scale=2;grid;RG;end", "RRGG RRGG"},
        {"4 4;stamp Ell 2 4 anchor=bottom", ".... .R.. .R.. .RG."},
        {"5 3;tile Ell 0 0 5 3", "R.R.R R.R.R RGRGR"},
        {"5 4;nine Box 0 0 5 4 1", "RGGGR GBBBG GBBBG RGGGR"},
        {";text Font \"AB A\" space=1", "R.GG..R R..G..R"},
        {"5 3;stamp Ell;mirror x", "R...R R...R RG.GR"},
        {"4 3;grid 1 1 outline=B;RR;end", ".BB. BRRB .BB."},
        {"3 3;dots R 1 1;outline G corners=yes", "GGG GRG GGG"},
        {"3 4;stamp Ell;shadow B 1 1", "R.. RB. RG. .BB"},
        {"3 3;fill R;bevel G B", "GGR GRB RBB"},
        {";stamp Ell;fill B mode=behind", "RB RB RG"},
        {";stamp Ell;fill B mode=inside", "B. B. BB"},
        {";stamp Ell;fill B on=R", "B. B. BG"},
        {";stamp Box;stamp Ell mode=erase", ".GR .BG ..R"},
    };
    // The library is a temporary that lasts until the end of the statement, long enough for `keys`
    // to copy the picture into text. The source is printed on failure to tell which case it was.
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(keys(load(std::string("part P ") + source).find("P")->image), expected) << source;
}

TEST_F(ArtStage, TranslucentPaintMixesWithTheGroundButNotWithEmptiness) {
    const Library library = load("part P 2 1;dots B 0 0;fill R alpha=20");
    // Alpha is a percentage: 20 of 255 is 51, so red adds 51 and blue keeps 255 - 51 = 204.
    EXPECT_EQ(library.find("P")->image.at(0, 0), (Colour{51, 0, 204, 255}));
    // With nothing beneath, the red stays full and only the alpha drops to 51.
    EXPECT_EQ(library.find("P")->image.at(1, 0), (Colour{255, 0, 0, 51}));
}

TEST_F(ArtStage, AMistakeIsReportedWithItsFileAndLine) {
    // The misspelt words "alhpa" and "lief" are the mistakes under test and must stay. A row of
    // the wrong length is reported at its own line, 4 in "part P;grid;RR;R;end", but a missing
    // 'end' at the line where the grid began. That the second Ell is reported in `parts.art` shows
    // that `test.art` is read before it.
    const std::pair<const char*, const char*> cases[] = {
        {"fill R", "test.art:1: declare a part"},
        {"frame F 1 1", "test.art:1: name a sheet"},
        {"file a.gif 1 1", "test.art:1: a file is"},
        {"part P 1 1;part P 1 1", "test.art:2: 'P' is already declared at "},
        {"part Ell 1 1", "parts.art:1: 'Ell' is already declared at "},
        {"part P;grid;RR;R;end", "test.art:4: the rows of this grid are 2"},
        {"part P;grid;RR;Rx;end", "test.art:4: the palette has no colour 'x'"},
        {"part P;grid;RR", "test.art:2: this grid has no 'end'"},
        {"part P;fill R", "test.art:2: give the picture a size"},
        {"part P;stamp Nothing", "test.art:2: there is no picture 'Nothing'"},
        {"part P;stamp Q;part Q;stamp P", "test.art:4: 'P' contains itself"},
        {"part P 1 1;blur 2", "test.art:2: there is no operation 'blur'"},
        {"part P 1 1;fill R alhpa=5", "test.art:2: fill has no option 'alhpa'"},
        {"part P 1 1;fill R G", "test.art:2: 'G' is one word too many"},
        {"part P 1 1;rect 0 0 -1 1 R", "test.art:2: a size is 1 to"},
        {"part P 9 9;nine Ell 0 0 9 9 1", "test.art:2: the borders leave no middle"},
        {"part P;stamp Ell swap=RG,B", "test.art:2: a swap is two keys"},
        {"animation a.plist 1 loop;show Ell", "test.art:2: no sheet has a frame 'Ell'"},
        {"sheet s;frame F 1 1;particles p.plist F;lief 1", "test.art:4: particles have no 'lief'"},
        {"sheet s;frame F 1 1;particles p F;particles p F", "test.art:4: 'p' is already declared"},
    };
    // Loading and baking both run inside the lambda, so a case passes whichever of the two reports
    // the mistake.
    for (const auto& [source, message] : cases)
        EXPECT_THAT([&] { bake(load(source)); },
                    ThrowsMessage<bake::SourceError>(HasSubstr(message)));
}

TEST_F(ArtStage, WritesSheetsPicturesAnimationsAndParticles) {
    // The frame A&B has no size and takes the 2 by 3 of Ell; its ampersand has to come out escaped
    // in the property lists.
    Library library = load(
        "sheet logo/marks;frame A&B;stamp Ell;file common/dot.png 1 1;file b.jpg 8 8;"
        "animation walk.plist 0.25 loop;show A&B hold=3;show Made;"
        "particles stars.plist Made;maxParticles 9 life 1.5");
    // The source has already named "Made" in an animation and a particle effect, so loading must
    // accept a frame that is still absent. It only has to exist by the time the package is
    // written.
    library.addFrame("logo/marks", "Made", Image(1, 1));
    // Frame names are unique across all sheets, not just within one, since an animation names a
    // frame without its sheet. The refused call must leave the library fit to bake.
    EXPECT_THROW(library.addFrame("other", "Made", Image(1, 1)), std::runtime_error);
    bake(library);

    // Sheets are expected below "iphone", while single files, animations and particles keep the
    // path they were declared with.
    const std::string sheet = baked("iphone/logo/marks.plist");
    EXPECT_THAT(sheet, HasSubstr("<key>A&amp;B</key><dict><key>x</key><integer>2</integer>"
                                 "<key>y</key><integer>2</integer>"
                                 "<key>width</key><integer>2</integer>"
                                 "<key>height</key><integer>3</integer></dict><key>Made</key>"));
    EXPECT_THAT(sheet, HasSubstr("<key>texture</key><string>marks.png</string>"));
    EXPECT_THAT(baked("iphone/logo/marks.png"), HasSubstr("PNG"));
    EXPECT_THAT(baked("common/dot.png"), HasSubstr("PNG"));
    // The extension picks the format, so the same `file` statement gives a PNG above and a JPEG
    // here.
    EXPECT_THAT(baked("b.jpg"), HasSubstr("JFIF"));
    EXPECT_THAT(baked("walk.plist"),
                HasSubstr("<key>loop</key><true/><key>delayPerUnit</key><real>0.25</real>"
                          "<key>frames</key><array><dict><key>spriteframe</key>"
                          "<string>A&amp;B</string><key>delayUnits</key><real>3</real></dict>"));
    // The type follows the setting: 9 is written as an integer and 1.5 as a real.
    EXPECT_THAT(baked("stars.plist"),
                HasSubstr("<key>frame</key><string>Made</string><key>maxParticles</key>"
                          "<integer>9</integer><key>life</key><real>1.5</real>"));
}

TEST(Sheet, EveryFrameIsWholeAndHasAnEmptyGutter) {
    // Sized in advance, so the pointers collected below stay valid.
    std::vector<Picture> pictures(60);
    std::vector<const Picture*> frames;
    for (int index = 0; Picture & picture : pictures) {
        picture.name = std::to_string(index);
        // The factors spread the sizes over widths of 1 to 31 and heights of 1 to 23: picture 5 is
        // 1 + 35 % 31 = 5 wide and 1 + 55 % 23 = 10 high. The index as red gives each picture a
        // colour of its own, so a pixel from a neighbour shows up.
        picture.image = Image(1 + index * 7 % 31, 1 + index * 11 % 23, {uint8_t(index), 0, 0, 255});
        frames.push_back(&picture);
        ++index;
    }

    const Sheet sheet = Sheet::pack(frames);
    ASSERT_EQ(sheet.frames.size(), pictures.size());
    for (const Sheet::Frame& frame : sheet.frames) {
        // Frames need not come back in the order they were given, so the name leads back to the
        // picture.
        const Image& image = pictures[std::stoi(frame.name)].image;
        // Starts and ends a gutter's width outside the frame, so a neighbour that reaches into the
        // gutter fails the comparison as surely as a wrong pixel inside.
        for (int y = -Sheet::kGutter; y < frame.height + Sheet::kGutter; ++y)
            for (int x = -Sheet::kGutter; x < frame.width + Sheet::kGutter; ++x)
                ASSERT_EQ(sheet.texture.at(frame.x + x, frame.y + y), image.at(x, y)) << frame.name;
    }
}

TEST(Sheet, FramesThatFitNoTextureAreRefused) {
    Picture wide;
    // The width alone uses up the largest side and leaves no room for gutters.
    wide.image = Image(bake::art::kLargestSide, 1);
    EXPECT_THROW(Sheet::pack(std::vector<const Picture*>{&wide}), std::runtime_error);
}

// The key wears the skin named for what a press would do: "Sound_Off" while the sound plays.
TEST(MenuArt, TheSoundKeyShowsWhatThePlayerHears) {
    const std::filesystem::path content = VEXORIA_CONTENT_DIR;
    const bake::Palette palette(content / "palette.txt");
    const Library art(content / "art", palette);
    const bake::Line here{.file = content / "palette.txt"};
    const Colour cross = palette.colour("salmon", here);
    const Colour wave = palette.colour("white", here);
    // Columns to the left of this are not counted, so the same colours there have no say.
    constexpr int kBesideTheSpeaker = 12;
    for (const auto& [skin, soundPlays] : {std::pair{"Sound_Off", true}, {"Sound_On", false}}) {
        const Image& image = art.image(skin, here);
        int crossed = 0;
        int waves = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = kBesideTheSpeaker; x < image.width(); ++x) {
                crossed += image.at(x, y) == cross;
                waves += image.at(x, y) == wave;
            }
        // Only presence matters, not the number of pixels, so the marks may be redrawn. The two
        // checks together refuse a skin that shows both marks or neither.
        EXPECT_EQ(crossed > 0, !soundPlays) << skin;
        EXPECT_EQ(waves > 0, soundPlays) << skin;
    }
}

}  // namespace
