/*
 * Loads a track, shows its picture and starting grid, and answers where the cars, lines and events
 * are. The constructor stores the grid point, paths and events first, because the steps after it
 * read them. The racing lines are pointers into the path table, so initialize has to run again
 * whenever that table is replaced, as onCallback does. The sampled root line and the current
 * instance are static: a new track takes over both, and progress is measured against the table
 * sampled last.
 */
#include "game/race/track/track.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>

#include "engine/device.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "frw/callback/manager.h"
#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/math/cutmullrompath.h"
#include "frw/math/random.h"
#include "game/data/race_properties.h"
#include "game/race/car/base_car.h"
#include "game/race/track/nearest.h"
#include "game/race/track/track_file.h"

using Files = frw::file::manager;

namespace {

constexpr const char* kPictureFile = "track";
// One sample's share of the lap. The samples lie at 0, 1/120 and so on to 119/120; the end is left
// out because it is the grid point again.
constexpr float kRootStep = 1.0f / Track::kRootPoints;
constexpr float kSearchReach = 124'175;

/// From the grid point, on a grid that points up.
constexpr Point kGridSlots[] = {{40, 90},   {-48, 136}, {40, 170},  {-48, 216}, {40, 256},
                                {-48, 300}, {40, 336},  {-48, 380}, {40, 418},  {-48, 464}};

// Asks for the file under the writable path first, naming common.zip, and turns to the plain one
// in common/ only when that gives no stream. The result can still be empty, which the constructor
// tests.
frw::file::Stream openTrack(const std::string& name) {
    auto stream = Files::open(Files::getWriteablePath() + "/" + name, "rb", {},
                              Files::kDefaultCapacity, "common.zip");
    // Without the move the conditional would copy the stream, as its other branch is a temporary.
    return stream ? std::move(stream) : Files::open("common/" + name, "rb");
}

// Never null. The 640,000 cells start as wall, so what a short stream does not fill stays wall,
// and zlib is told that size so that a longer stream ends in an error instead of running over. An
// error is logged and the track still loads.
std::shared_ptr<const TrackMask> inflateMask(std::string_view packed) {
    auto mask = std::make_shared<TrackMask>();
    uLongf size = mask->cells.size();
    const int result = uncompress(mask->cells.data(), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    if (result < 0)
        frw::logError("Track::Track(frw::res::manager*, RaceProperties*, char const*)",
                      fmt::format("Mask decompress error ({})", result));
    return mask;
}

}  // namespace

// loadFailed_ starts out true and only the last line can clear it, so an early return counts as a
// failure.
Track::Track(frw::res::manager* layer, const RaceProperties* properties, const char* fileName)
    : inverse_(properties->inverse) {
    instance_ = this;
    // A file that is missing or damaged leaves only the flag: the race that asked says so.
    const auto stream = openTrack(fileName);
    // The picture and the mask in the result are views of the stream's bytes, so the stream must
    // live until both have been used below.
    auto file = stream ? TrackFile::parse(stream->bytes()) : std::nullopt;
    if (!file) return;

    grid_ = file->grid;
    paths_ = std::move(file->paths);
    events_ = std::move(file->events);
    mask_ = inflateMask(file->packedMask);
    showPicture(*layer, file->picture);
    showGrid(*layer);
    checkSegments();
    loadFailed_ = !initialize();
}

Track::~Track() {
    // A newer track may have taken the place already, and must not be cleared by the older one's
    // end.
    if (instance_ == this) instance_ = nullptr;
}

void Track::showPicture(frw::res::manager& layer, std::string_view image) {
    frw::file::writeAll(kPictureFile, image);
    const std::string path = Files::getWriteablePath() + "/" + kPictureFile;
    // Drawn from the bytes in hand, not read back from the file: a home that cannot be written
    // would show the picture of the track raced before.
    picture_ = make<frw::res::sprite>(path);
    picture_->hotspotMode = false;
    std::optional<engine::Image> decoded = engine::Image::decode(image);
    if (!decoded || !picture_->load(make<engine::Texture>(std::move(*decoded))))
        frw::logError("frw::res::sprite::sprite(char const*, char const*)", path);
    dress(*picture_, {.in = &layer, .at = {0, 0}, .priority = kPriorityLow, .scrolled = true});
}

void Track::showGrid(frw::res::manager& layer) {
    // One priority step above the picture, which lies at kPriorityLow.
    gridSprite_ = pixelSprite(inverse_ ? "Grid_Dw" : "Grid_Up",
                              {.in = &layer, .priority = kPriorityLow + 1, .scrolled = true});
    // Half the height as drawn: a frame height of 30 gives 30 * 4 / 2 = 60 units. The sprite moves
    // by that much to the side where rank lines up the cars, which is down, or up on an inverse
    // track.
    const float halfHeight = frameSize(*gridSprite_).height * kPixelScale / 2;
    gridSprite_->position(grid_ + Point{0, inverse_ ? -halfHeight : halfHeight});
}

// Only warns; the track loads without segments too.
void Track::checkSegments() const {
    std::vector<Event*> segments;
    findEventsByKey("segment", segments);
    if (segments.empty()) engine::messageBox("Missing segments!", "WARNING");
}

// The racing lines are renewed before the root is looked for, so they are valid even when this
// fails.
bool Track::initialize() {
    racingLines_ = numberedPaths("path");
    const Path* root = path("root");
    // Both ends give way to the grid point, so it takes a third point to lead anywhere.
    if (!root || root->points.size() < 3) {
        engine::messageBox("Manca 'root? dentro il tracciato",
                           "Errore, non trovo il percorso principale!");
        frw::logError("void Track::initialize()", "Error, manca root");
        return false;
    }
    sampleRoot(root->points);
    return true;
}

// Takes a copy because it overwrites both ends: with the grid point G, the points A, B, C become
// G, B, G, a closed lap. The stored root line keeps its own points.
void Track::sampleRoot(std::vector<Point> points) const {
    points.front() = points.back() = grid_;
    frw::math::cutmullrompath line;
    line.push(points);
    rootTable_.clear();
    float t = 0;
    // The integer decides when to stop, so rounding in t cannot add or drop a sample.
    for (int i = 0; i < kRootPoints; ++i, t += kRootStep) rootTable_.push_back(line.evaluate(t));
}

// Root point 30 gives a progress of 30 / 120 = 0.25, and the last one, 119, about 0.992. When no
// point is within reach the car keeps its earlier index.
float Track::findPositionInTrack(BaseCar* car) {
    if (const auto nearest = indexOfNearestPoint(rootTable_, car->position(), kSearchReach))
        car->rootIndex = static_cast<int>(*nearest);
    car->progress = static_cast<float>(car->rootIndex) * kRootStep;
    return car->progress;
}

const Path* Track::path(std::string_view key) const {
    const auto found = paths_.find(key);
    return found == paths_.end() ? nullptr : &found->second;
}

const Path* Track::randompath() const {
    if (racingLines_.empty()) return nullptr;
    return racingLines_[frw::math::random::Range(1, static_cast<int>(racingLines_.size())) - 1];
}

const Path* Track::nearpath(Point point) const {
    const auto nearest = indexOfNearest(racingLines_, kSearchReach, [point](const Path* line) {
        // A line without points has no beginning to measure, so it counts as lying at the limit of
        // the search.
        return line->points.empty() ? kSearchReach : distance(line->points.front(), point);
    });
    return nearest ? racingLines_[*nearest] : nullptr;
}

// With path01, path02 and path04 in the table, the stem "path" gives two lines. The pointers hold
// until paths_ is replaced.
std::vector<const Path*> Track::numberedPaths(std::string_view stem) const {
    std::vector<const Path*> lines;
    while (const Path* next = path(fmt::format("{}{:02}", stem, lines.size() + 1)))
        lines.push_back(next);
    return lines;
}

// A line needs two points to give a direction. The root is returned without that test, and without
// a root the caller gets a path that has no points, static so that the reference stays valid.
const Path& Track::drivable(const Path* line) const {
    static const Path nowhere;
    if (line && line->points.size() > 1) return *line;
    const Path* root = path("root");
    return root ? *root : nowhere;
}

void Track::findEventsByKey(std::string_view text, std::vector<Event*>& out) const {
    out.clear();
    for (const Ref<Event>& event : events_)
        if (event->keyContains(text)) out.push_back(event.get());
}

void Track::findEvents(const Point& point, std::vector<Event*>& out) const {
    out.clear();
    for (const Ref<Event>& event : events_)
        if (event->rect.containsPoint(point)) out.push_back(event.get());
}

// For a grid point of (800, 600), slot 1 is (752, 736), or (752, 464) on an inverse track; x is
// not mirrored. A slot outside the table gets the place of slot 0.
Point Track::rank(int slot) const {
    const Point offset = kGridSlots[slot >= 0 && slot < std::ssize(kGridSlots) ? slot : 0];
    return grid_ + Point{offset.x, inverse_ ? -offset.y : offset.y};
}

Size Track::pictureSize() const {
    return picture_ ? frameSize(*picture_) : Size{};
}

void Track::onCallback(frw::callback::manager* channel) {
    if (channel != frw::callback::manager::HttpRequestGET()) return;
    // The channel is shared by downloads, and the first string tells whose answer this is.
    if (channel->strings.empty() || channel->strings[0] != updateKey) return;
    if (auto paths = parsePathsXml(channel->data)) {
        // This frees the old lines, so pointers and references obtained from the lookups must not
        // be used after it. A download that does not parse leaves them as they are.
        paths_ = std::move(*paths);
        initialize();
    }
}
