/*
 * Turns the .theme sources into linked materials, barriers and themes. The lines of all the files
 * are joined and cut into blocks, one for each declaration; a first pass enters the names with
 * empty values, and a second fills them in. Entries refer to each other by address, which works
 * because a map's entries stay where they are when others are added or when they are assigned to.
 * A mistake is reported through the line that holds it, or through the theme's head if a line is
 * absent.
 */
#include "bake/tracks/paint/stylebook.h"

#include <algorithm>

namespace bake::tracks {
namespace {

bool isDeclaration(const Line& line) {
    return line.word(0) == "material" || line.word(0) == "barrier" || line.word(0) == "theme";
}

// The blocks are views into `lines`, which must outlive them unchanged. A block holds at least its
// head, so the loop always moves on. Only the very first line can fail the test, as each later
// head was found by being a declaration.
std::vector<std::span<const Line>> cutIntoBlocks(std::span<const Line> lines) {
    std::vector<std::span<const Line>> blocks;
    for (auto head = lines.begin(); head != lines.end(); head += std::ssize(blocks.back())) {
        if (!isDeclaration(*head)) head->fail("declare a material, a barrier or a theme first");
        blocks.emplace_back(head, std::find_if(head + 1, lines.end(), isDeclaration));
    }
    return blocks;
}

// Enters the name with an empty value. Names need only differ within one table, so a material and
// a theme may share one.
template <class Value>
void declare(std::map<std::string, Value>& table, const Line& head) {
    if (!table.try_emplace(head.word(1)).second) head.fail("that name is already taken");
}

// Gives the first line with that key, or null if there is none.
const Line* findLine(std::span<const Line> block, std::string_view key) {
    const auto found =
        std::ranges::find_if(block, [&](const Line& line) { return line.word(0) == key; });
    return found == block.end() ? nullptr : &*found;
}

}  // namespace

Stylebook::Stylebook(const std::filesystem::path& content) : paintbox_(content) {
    std::vector<Line> lines;
    for (const auto& file : findSources(content / "tracks/themes", ".theme"))
        std::ranges::move(readSource(file), std::back_inserter(lines));

    // Every name first, so that a block may use one that is declared after it.
    const std::vector<Block> blocks = cutIntoBlocks(lines);
    for (const Block block : blocks) {
        const Line& head = block.front();
        if (head.word(0) == "material") declare(materials_, head);
        if (head.word(0) == "barrier") declare(barriers_, head);
        if (head.word(0) == "theme") declare(themes_, head);
    }
    // The readers may take the address of another entry but must not look inside it, as it may
    // still be empty. A material whose `rise` names a face declared further down points at that
    // empty entry, which is filled in place when its own block comes up.
    for (const Block block : blocks) {
        const std::string &kind = block.front().word(0), &name = block.front().word(1);
        if (kind == "material") materials_[name] = readMaterial(block);
        if (kind == "barrier") barriers_[name] = readBarrier(block);
        if (kind == "theme") themes_[name] = readTheme(block);
    }
}

const Material& Stylebook::material(const Line& line, size_t index) const {
    return named(materials_, "material", line, index);
}

const Theme& Stylebook::theme(const Line& line, size_t index) const {
    return named(themes_, "theme", line, index);
}

Material Stylebook::readMaterial(Block block) const {
    Material result{.base = paintbox_.ink(block.front(), 2)};
    for (const Line& line : block.subspan(1)) {
        const std::string& key = line.word(0);
        if (key == "ragged") {
            result.ragged = line.decimal(1);
        } else if (key == "rise") {
            result.rise = line.integer(1);
            result.face = &material(line, 2);
        } else if (key == "glows") {
            result.glows = true;
        } else {
            // Any other key is taken for a pattern's. Patterns keep the order of their lines.
            result.patterns.push_back(readPattern(line, paintbox_));
        }
    }
    return result;
}

Barrier Stylebook::readBarrier(Block block) const {
    Barrier result;
    for (const Line& line : block.subspan(1)) {
        // A plain rail is a striped one with a single colour, so its stripe length of 1 does not
        // show.
        if (line.word(0) == "rail")
            result.rails.push_back({line.decimal(1), line.decimal(2), 1, {paintbox_.ink(line, 3)}});
        else if (line.word(0) == "striped")
            result.rails.push_back(
                {line.decimal(1), line.decimal(2), positive(line, 3), paintbox_.inks(line, 4)});
        else if (line.word(0) == "posts")
            result.posts.push_back(
                {line.decimal(1), positive(line, 2), paintbox_.sprites(line, 3)});
        else
            line.fail("a barrier is made of 'rail', 'striped' and 'posts' lines");
    }
    return result;
}

Theme Stylebook::readTheme(Block block) const {
    const auto required = [&](const std::string& key) -> const Line& {
        const Line* line = findLine(block, key);
        if (!line) block.front().fail("a theme needs a '" + key + "' line");
        return *line;
    };
    const Line &verge = required("verge"), &wall = required("wall"), &map = required("map");
    const Line &paint = required("paint"), &start = required("start");
    Theme result{.ground = &material(required("ground"), 1),
                 .road = &material(required("road"), 1),
                 .verge = &material(verge, 1),
                 .runOff = &material(verge, 2),
                 .wall = &named(barriers_, "barrier", wall, 1),
                 .cornerWall = &named(barriers_, "barrier", wall, 2),
                 .rubber = paintbox_.ink(required("road"), 2),
                 .lines = paintbox_.ink(paint, 1),
                 .arrows = paintbox_.ink(paint, 2),
                 .kerbs = paintbox_.inks(required("kerbs"), 1),
                 .chequer = {paintbox_.ink(start, 1), paintbox_.ink(start, 2)},
                 .mapOutside = paintbox_.ink(map, 1),
                 .mapInfield = paintbox_.ink(map, 2)};
    // The third colour is optional. Without it the road gets no dashes.
    if (paint.words.size() > 3) result.dashes = paintbox_.ink(paint, 3);

    // The keys already read above; keep the two in step. Lines with other keys, apart from `night`
    // and `lamp`, are copied as scenery, so a key left out here would reach the painter and fail
    // there as an unknown kind of line.
    constexpr std::string_view kRead[] = {"ground", "road",  "verge", "wall",
                                          "paint",  "kerbs", "start", "map"};
    for (const Line& line : block.subspan(1)) {
        // Lamps are keyed by the address of the paintbox's own picture, which is how stamping a
        // prop recognises one. A second line for the same picture replaces its radius.
        if (line.word(0) == "night")
            result.night = true;
        else if (line.word(0) == "lamp")
            result.lamps[&paintbox_.sprite(line, 1)] = positive(line, 2);
        else if (std::ranges::count(kRead, line.word(0)) == 0)
            result.scenery.push_back(line);
    }
    return result;
}

}  // namespace bake::tracks
