#include "bake/art/library.h"

#include <fmt/core.h>

#include "bake/art/painter.h"

namespace bake::art {
namespace {

Picture declare(const Statement& head, const std::string& sheet) {
    Picture picture;
    picture.name = head.word(1);
    picture.source = head.file;
    if (head.verb() == "frame") {
        if (sheet.empty()) head.fail("name a sheet before the first frame");
        picture.kind = Picture::Kind::Frame;
        picture.sheet = sheet;
    } else if (head.verb() == "file") {
        if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg"))
            head.fail("a file is a .png or a .jpg");
        picture.kind = Picture::Kind::File;
    }
    return picture;
}

Image enlargedAsDeclared(const Image& image, Statement head) {
    constexpr int kMostScale = 16;
    const int scale = head.take("scale", 1, 1, kMostScale);
    head.refuseUnusedOptions();
    return image.enlarged(scale);
}

}  // namespace

Library::Library(const std::filesystem::path& directory, const Palette& palette) {
    std::vector<Block> drawings;
    for (const auto& file : findSources(directory, ".art")) read(file, drawings);
    draw(drawings, palette);
}

const Picture* Library::find(const std::string& name) const {
    const auto found = indexByName_.find(name);
    return found == indexByName_.end() ? nullptr : &pictures_[found->second];
}

const Image& Library::image(const std::string& name, const Line& user) const {
    const Picture* picture = find(name);
    if (!picture) user.fail(fmt::format("there is no picture '{}'", name));
    return picture->image;
}

void Library::addFrame(const std::string& sheet, const std::string& name, Image image) {
    if (!indexByName_.emplace(name, pictures_.size()).second)
        throw std::runtime_error(fmt::format("the picture '{}' exists already", name));
    pictures_.push_back({Picture::Kind::Frame, name, sheet, "generated", std::move(image)});
}

void Library::read(const std::filesystem::path& file, std::vector<Block>& drawings) {
    std::string sheet;
    for (Block& block : readBlocks(file)) {
        const Statement& head = block.head;
        if (head.verb() == "sheet") {
            sheet = head.word(1);
        } else if (head.verb() == "animation" || head.verb() == "particles") {
            motions_.push_back(std::move(block));
        } else {
            const auto [entry, isNew] = indexByName_.emplace(head.word(1), pictures_.size());
            if (!isNew) {
                const Line& first = drawings[entry->second].head;
                head.fail(fmt::format("'{}' is already declared at {}:{}", head.word(1),
                                      first.file.string(), first.number));
            }
            pictures_.push_back(declare(head, sheet));
            drawings.push_back(std::move(block));
        }
    }
}

void Library::draw(const std::vector<Block>& drawings, const Palette& palette) {
    enum class State { Waiting, Drawing, Drawn };
    std::vector<State> states(drawings.size(), State::Waiting);

    const PictureLookup drawn = [&](const std::string& name, const Line& user) -> const Image& {
        const Image& result = image(name, user);
        const size_t index = indexByName_.at(name);
        if (states[index] == State::Drawing) user.fail(fmt::format("'{}' contains itself", name));
        if (states[index] == State::Waiting) {
            const Block& block = drawings[index];
            states[index] = State::Drawing;
            pictures_[index].image = enlargedAsDeclared(paint(block, palette, drawn), block.head);
            states[index] = State::Drawn;
        }
        return result;
    };
    for (const Block& block : drawings) drawn(block.head.word(1), block.head);
}

}  // namespace bake::art
