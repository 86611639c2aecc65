#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/statement.h"
#include "bake/core/palette.h"

namespace bake::art {

struct Picture {
    enum class Kind { Part, Frame, File };

    Kind kind = Kind::Part;
    /// For a file, its path in the package.
    std::string name;
    /// The sheet of a frame.
    std::string sheet;
    std::filesystem::path source;
    Image image;
};

/// Every picture of the .art sources under a directory. They share one set of names, and may use
/// each other in any order.
class Library {
public:
    /// Draws them all; the first mistake is thrown as a SourceError.
    Library(const std::filesystem::path& directory, const Palette& palette);

    /// In the order of the sources, followed by the frames that were added.
    const std::vector<Picture>& pictures() const { return pictures_; }
    /// The `animation` and `particles` declarations.
    const std::vector<Block>& motions() const { return motions_; }

    const Picture* find(const std::string& name) const;
    /// The picture of that name. An unknown one is a mistake of `user`.
    const Image& image(const std::string& name, const Line& user) const;

    /// Takes in a frame that was made in code.
    void addFrame(const std::string& sheet, const std::string& name, Image image);

private:
    void read(const std::filesystem::path& file, std::vector<Block>& drawings);
    void draw(const std::vector<Block>& drawings, const Palette& palette);

    std::vector<Picture> pictures_;
    std::map<std::string, size_t> indexByName_;
    std::vector<Block> motions_;
};

}  // namespace bake::art
