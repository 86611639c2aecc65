#include "bake/art/art.h"

#include <set>

#include "bake/art/contact_sheet.h"
#include "bake/art/motion.h"
#include "bake/art/sheet.h"
#include "bake/core/files.h"
#include "bake/tracks/maps.h"

namespace bake {
namespace art {
namespace {

constexpr std::string_view kSheetDirectory = "iphone";

void writeSheets(const Library& library, const std::filesystem::path& package) {
    std::map<std::string, std::vector<const Picture*>> framesBySheet;
    for (const Picture& picture : library.pictures())
        if (picture.kind == Picture::Kind::Frame) framesBySheet[picture.sheet].push_back(&picture);

    for (const auto& [name, frames] : framesBySheet) {
        const Sheet sheet = Sheet::pack(frames);
        const auto texture = package / kSheetDirectory / (name + ".png");
        writeFile(texture, sheet.texture.encodePng());
        writeFile(package / kSheetDirectory / (name + ".plist"),
                  sheet.propertyList(texture.filename().string()));
    }
}

void writeStandalonePictures(const Library& library, const std::filesystem::path& package) {
    for (const Picture& picture : library.pictures()) {
        if (picture.kind != Picture::Kind::File) continue;
        const Image& image = picture.image;
        writeFile(package / picture.name,
                  picture.name.ends_with(".jpg") ? image.encodeJpeg() : image.encodePng());
    }
}

void writeMotions(const Library& library, const std::filesystem::path& package) {
    std::set<std::string> written;
    for (const Block& block : library.motions()) {
        const std::string& path = block.head.word(1);
        if (!written.insert(path).second) block.head.fail("'" + path + "' is already declared");
        writeFile(package / path, motionPropertyList(block, library));
    }
}

}  // namespace

void writePackage(const Library& library, const std::filesystem::path& package) {
    writeSheets(library, package);
    writeStandalonePictures(library, package);
    writeMotions(library, package);
}

}  // namespace art

void bakeArt(const Job& job) {
    const Palette palette(job.content / "palette.txt");
    art::Library library(job.content / "art", palette);
    tracks::addMaps(job.content, library);
    art::writePackage(library, job.package);
    if (job.review) art::writeContactSheets(library, *job.review);
}

}  // namespace bake
