#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <cctype>

#include "bake/art/effects.h"
#include "bake/core/files.h"

namespace bake::art {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kMargin = 8;
constexpr int kLabelScale = 2;
constexpr int kLabelHeight = 16;
constexpr Colour kPage{40, 42, 54, 255};
constexpr Colour kBackdrop{108, 122, 128, 255};
constexpr Colour kLabelInk{235, 235, 240, 255};

/// Letters of 3 x 5 texels: each octal digit is a row, from the top. A column of space follows
/// each.
constexpr int kLetterWidth = 3, kLetterHeight = 5, kLetterAdvance = kLetterWidth + 1;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./-";
constexpr int kLetterRows[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755,
                               072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644,
                               025573, 065655, 034216, 072222, 055557, 055552, 055775, 055255,
                               055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616,
                               034757, 071222, 075757, 075716, 000007, 000002, 011244, 000700};

Image label(const std::string& text) {
    return generate(int(text.size()) * kLetterAdvance, kLetterHeight, [&](int x, int y) {
        const size_t letter = kLetters.find(char(std::toupper(uint8_t(text[x / kLetterAdvance]))));
        const int column = x % kLetterAdvance;
        if (letter == kLetters.npos || column == kLetterWidth) return Colour{};
        const int bit = kLetterWidth * (kLetterHeight - 1 - y) + kLetterWidth - 1 - column;
        return kLetterRows[letter] >> bit & 1 ? kLabelInk : Colour{};
    });
}

/// Small pictures are enlarged the most.
Image preview(const Image& image) {
    constexpr int kRoom = 480, kMostScale = 6;
    const int scale = std::clamp(kRoom / std::max(image.width(), image.height()), 1, kMostScale);
    const auto onBackdrop = [&](int x, int y) { return blend(image.at(x, y), kBackdrop); };
    return generate(image.width(), image.height(), onBackdrop).enlarged(scale);
}

Image contactSheet(const std::vector<const Picture*>& pictures) {
    Image page;
    int x = kMargin, y = kMargin;
    for (const Picture* picture : pictures) {
        const Image shown = preview(picture->image);
        const Image name = label(picture->name).enlarged(kLabelScale);
        const int width = std::max(shown.width(), name.width());
        if (x + width > kPageWidth) {
            x = kMargin;
            y = page.height();
        }
        if (const int bottom = y + kLabelHeight + shown.height() + kMargin;
            bottom > page.height()) {
            Image longer(kPageWidth, bottom, kPage);
            longer.stamp(page, 0, 0);
            page = std::move(longer);
        }
        page.stamp(name, x, y);
        page.stamp(shown, x, y + kLabelHeight);
        x += width + kMargin;
    }
    return page;
}

}  // namespace

void writeContactSheets(const Library& library, const std::filesystem::path& directory) {
    std::map<std::filesystem::path, std::vector<const Picture*>> bySource;
    for (const Picture& picture : library.pictures()) bySource[picture.source].push_back(&picture);
    for (const auto& [source, pictures] : bySource) {
        const std::string folder = source.parent_path().filename().string();
        const std::string name = (folder.empty() ? "" : folder + "-") + source.stem().string();
        writeFile(directory / (name + ".png"), contactSheet(pictures).encodePng());
    }
}

}  // namespace bake::art
