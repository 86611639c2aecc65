#include "bake/art/painter.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/art/effects.h"
#include "bake/art/shapes.h"

namespace bake::art {
namespace {

/// What one drawing statement makes, before its options are applied.
struct Layer {
    Image image;
    Spot at;
};

enum class Mode { Over, Behind, Inside, Erase };
/// Which point of a drawing its X Y gives.
enum class Anchor { TopLeft, Top, TopRight, Centre, Bottom };

constexpr int kMostScale = 64;

/// Carries out one statement on a canvas.
class Painter {
public:
    Painter(Image& canvas, Statement statement, const Palette& palette, const PictureLookup& lookup)
        : canvas_(canvas), line_(std::move(statement)), palette_(palette), lookup_(lookup) {}

    void run() {
        static const std::map<std::string_view, Layer (Painter::*)()> kDrawings = {
            {"grid", &Painter::grid},       {"fill", &Painter::fill},
            {"rect", &Painter::rect},       {"ellipse", &Painter::oval},
            {"polygon", &Painter::polygon}, {"line", &Painter::polyline},
            {"dots", &Painter::dots},       {"gradient", &Painter::ramp},
            {"stamp", &Painter::stamp},     {"tile", &Painter::tile},
            {"nine", &Painter::nine},       {"text", &Painter::text}};
        if (const auto drawing = kDrawings.find(line_.verb()); drawing != kDrawings.end())
            lay(finished((this->*drawing->second)()));
        else
            canvas_ = changedCanvas();
        line_.endsAfter(next_);
        line_.refuseUnusedOptions();
    }

private:
    // The statement's words, in order.

    bool more() const { return next_ < line_.words.size(); }
    const std::string& word() { return line_.word(next_++); }
    int extent() { return line_.extent(next_++); }
    Colour colour() { return palette_.colour(word(), line_); }
    const Image& picture() { return lookup_(word(), line_); }
    Spot spot() { return {line_.integer(next_++), line_.integer(next_++)}; }
    Spot spotOrOrigin() { return more() ? spot() : Spot{}; }
    Spot size() { return {extent(), extent()}; }

    std::vector<Spot> spots() {
        std::vector<Spot> all{spot()};
        while (more()) all.push_back(spot());
        return all;
    }

    /// The index of `given` among `choices`.
    int choose(const std::string& given, std::initializer_list<std::string_view> choices) const {
        const auto found = std::ranges::find(choices, given);
        if (found == choices.end()) line_.fail(fmt::format("'{}' is not a choice here", given));
        return int(found - choices.begin());
    }

    int choiceOption(const std::string& name, std::initializer_list<std::string_view> choices) {
        const auto given = line_.take(name);
        return given ? choose(*given, choices) : 0;
    }

    std::optional<Colour> colourOption(const std::string& name) {
        const auto given = line_.take(name);
        if (!given) return std::nullopt;
        return palette_.colour(*given, line_);
    }

    /// "Ru,rn" turns R into u and r into n.
    std::vector<std::pair<Colour, Colour>> swaps(std::string_view list) const {
        std::vector<std::pair<Colour, Colour>> pairs;
        for (const std::string_view keys : split(list, ',')) {
            if (keys.size() != 2) line_.fail("a swap is two keys, the old and the new");
            pairs.emplace_back(palette_.colour({&keys[0], 1}, line_),
                               palette_.colour({&keys[1], 1}, line_));
        }
        return pairs;
    }

    // Drawings.

    Layer blank() const { return {Image(canvas_.width(), canvas_.height()), {}}; }

    Layer grid() {
        if (line_.rows.empty()) line_.fail("the grid is empty");
        const size_t width = line_.rows.front().words[0].size();
        for (const Line& row : line_.rows)
            if (row.words.size() != 1 || row.words[0].size() != width)
                row.fail(fmt::format("the rows of this grid are {} keys long", width));
        const auto keyAt = [&](int x, int y) {
            return palette_.colour({&line_.rows[y].words[0][x], 1}, line_.rows[y]);
        };
        return {generate(int(width), int(line_.rows.size()), keyAt), spotOrOrigin()};
    }

    Layer fill() { return {Image(canvas_.width(), canvas_.height(), colour()), {}}; }

    Layer rect() {
        const Spot at = spot();
        const auto [width, height] = size();
        const int radius = line_.take("round", 0, 0, kLargestSide);
        return {roundedRectangle(width, height, radius, colour()), at};
    }

    Layer oval() {
        const Spot at = spot();
        const auto [width, height] = size();
        return {ellipse(width, height, colour()), at};
    }

    Layer polygon() {
        Layer layer = blank();
        const Colour paint = colour();
        drawPolygon(layer.image, spots(), paint);
        return layer;
    }

    Layer polyline() {
        Layer layer = blank();
        const Colour paint = colour();
        const std::vector<Spot> path = spots();
        if (path.size() < 2) line_.fail("a line needs two ends");
        for (size_t to = 1; to < path.size(); ++to)
            drawLine(layer.image, path[to - 1], path[to], paint);
        return layer;
    }

    Layer dots() {
        Layer layer = blank();
        const Colour paint = colour();
        for (const auto [x, y] : spots()) layer.image.set(x, y, paint);
        return layer;
    }

    Layer ramp() {
        const Spot at = spot();
        const auto [width, height] = size();
        std::vector<Colour> colours{colour(), colour()};
        while (more()) colours.push_back(colour());
        const auto direction = Direction(choiceOption("to", {"down", "right", "rim"}));
        const double blend = line_.take("blend", 100, 1, 100) / 100.0;
        return {gradient(width, height, colours, direction, blend), at};
    }

    Layer stamp() { return {picture(), spotOrOrigin()}; }

    Layer tile() {
        const Image& source = picture();
        const Spot at = spot();
        const auto [width, height] = size();
        return {tiled(source, width, height), at};
    }

    Layer nine() {
        const Image& source = picture();
        const Spot at = spot();
        const auto [width, height] = size();
        const int borderX = line_.integer(next_++);
        const int borderY = more() ? line_.integer(next_++) : borderX;
        if (std::min(borderX, borderY) < 0 || 2 * borderX >= source.width() ||
            2 * borderY >= source.height())
            line_.fail("the borders leave no middle to repeat");
        return {nineSliced(source, width, height, borderX, borderY), at};
    }

    Layer text() {
        const std::string& font = word();
        const std::string& letters = word();
        const int gap = line_.take("gap", 1, -kLargestSide, kLargestSide);
        const int space = line_.take("space", 3, 0, kLargestSide);
        Image lettering;
        int pen = 0;
        for (const char letter : letters) {
            if (letter == ' ') {
                pen += space;
                continue;
            }
            const Image& glyph = lookup_(font + letter, line_);
            lettering = cropped(lettering, 0, 0, std::max(lettering.width(), pen + glyph.width()),
                                std::max(lettering.height(), glyph.height()));
            lettering.stamp(glyph, pen, 0);
            pen += glyph.width() + gap;
        }
        return {lettering, spotOrOrigin()};
    }

    // The options that every drawing takes.

    Image reshaped(Image image) {
        // The index of the choice is a mask of the axes.
        const int axes = choiceOption("flip", {"none", "x", "y", "xy"});
        image = flipped(image, axes & 1, axes & 2);
        for (int turns = line_.take("turn", 0, 0, 3); turns > 0; --turns)
            image = turnedClockwise(image);
        if (choiceOption("hollow", {"no", "yes"})) image = hollowed(image);
        return image.enlarged(line_.take("scale", 1, 1, kMostScale));
    }

    Layer finished(Layer layer) {
        auto& [image, at] = layer;
        image = reshaped(image);
        const auto anchor =
            Anchor(choiceOption("anchor", {"left", "top", "right", "centre", "bottom"}));
        at.x -= anchor == Anchor::TopLeft    ? 0
                : anchor == Anchor::TopRight ? image.width()
                                             : image.width() / 2;
        at.y -= anchor == Anchor::Centre   ? image.height() / 2
                : anchor == Anchor::Bottom ? image.height()
                                           : 0;
        if (const auto list = line_.take("swap")) image = recoloured(image, swaps(*list));
        if (const auto tint = colourOption("colour")) image = silhouette(image, *tint);
        if (const auto pair = line_.take("bevel")) {
            const auto [light, dark] = swaps(*pair).front();
            image = bevelled(image, light, dark, std::nullopt);
        }
        if (const auto ink = colourOption("outline")) {
            image = outlined(cropped(image, -1, -1, image.width() + 2, image.height() + 2), *ink);
            at = {at.x - 1, at.y - 1};
        }
        return layer;
    }

    static Colour combine(Colour paint, Colour ground, Mode mode) {
        if (mode == Mode::Behind) return blend(ground, paint);
        if (mode == Mode::Erase || (mode == Mode::Inside && ground.a == 0)) return {};
        return blend(paint, ground);
    }

    void lay(const Layer& layer) {
        // A picture declared without a size takes that of the first thing drawn on it.
        if (canvas_.width() == 0) canvas_ = Image(layer.image.width(), layer.image.height());
        if (canvas_.width() == 0) line_.fail("give the picture a size");

        const auto mode = Mode(choiceOption("mode", {"over", "behind", "inside", "erase"}));
        const auto only = colourOption("on");
        const int alpha = line_.take("alpha", 100, 1, 100);
        const double share = line_.take("dither", 100, 1, 100) / 100.0;
        for (int row = 0; row < layer.image.height(); ++row)
            for (int column = 0; column < layer.image.width(); ++column) {
                const int x = layer.at.x + column, y = layer.at.y + row;
                const Colour paint = faded(layer.image.at(column, row), alpha);
                const Colour ground = canvas_.at(x, y);
                if (paint.a != 0 && ditherCovers(x, y, share) && only.value_or(ground) == ground)
                    canvas_.set(x, y, combine(paint, ground, mode));
            }
    }

    // Changes to all that has been drawn so far.

    Image changedCanvas() {
        const std::string& verb = line_.verb();
        if (verb == "mirror") return mirrored();
        if (verb == "recolour") return recoloured(canvas_, swaps(word()));
        if (verb == "outline")
            return outlined(canvas_, colour(), choiceOption("corners", {"no", "yes"}));
        if (verb == "shadow") return shadowed();
        if (verb == "bevel") {
            const Colour light = colour();
            return bevelled(canvas_, light, colour(), colourOption("on"));
        }
        if (verb == "fade") {
            const int percent = std::min(extent(), 100);
            return redrawn([&](int x, int y) { return faded(canvas_.at(x, y), percent); });
        }
        line_.fail(fmt::format("there is no operation '{}'", verb));
    }

    Image redrawn(const std::function<Colour(int, int)>& colourAt) const {
        return generate(canvas_.width(), canvas_.height(), colourAt);
    }

    Image mirrored() {
        const bool acrossY = choose(word(), {"x", "y"});
        return redrawn([&](int x, int y) {
            return acrossY ? canvas_.at(x, std::min(y, canvas_.height() - 1 - y))
                           : canvas_.at(std::min(x, canvas_.width() - 1 - x), y);
        });
    }

    Image shadowed() {
        const Image shadow = silhouette(canvas_, faded(colour(), line_.take("alpha", 100, 1, 100)));
        const Spot offset = spot();
        return redrawn([&](int x, int y) {
            return blend(canvas_.at(x, y), shadow.at(x - offset.x, y - offset.y));
        });
    }

    Image& canvas_;
    Statement line_;
    size_t next_ = 1;
    const Palette& palette_;
    const PictureLookup& lookup_;
};

}  // namespace

Image paint(const Block& block, const Palette& palette, const PictureLookup& lookup) {
    const Statement& head = block.head;
    head.endsAfter(4);
    Image canvas = head.words.size() > 2 ? Image(head.extent(2), head.extent(3)) : Image();
    for (const Statement& statement : block.body) Painter(canvas, statement, palette, lookup).run();
    if (canvas.width() == 0) head.fail("the picture has no size and nothing drawn on it");
    return canvas;
}

}  // namespace bake::art
