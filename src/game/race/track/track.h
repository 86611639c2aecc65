#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frw/callback/listener.h"
#include "game/race/track/event.h"
#include "game/race/track/path.h"
#include "game/race/track/track_mask.h"
#include "game/race/widgets/elements.h"

class BaseCar;
struct RaceProperties;

/// The circuit of a race: its picture, its terrain, its lines and its events.
///
/// The world is 1600 x 1600 units, with the origin at the top left of the picture.
class Track : public frw::callback::listener {
public:
    static constexpr int kRootPoints = 120;

    /// Reads the file and shows the track in `layer`. Check `loadFailed` afterwards.
    Track(frw::res::manager* layer, const RaceProperties* properties, const char* fileName);
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() override;

    /// The track built last, for as long as it lives.
    static Track* getInstance() { return instance_; }
    /// The file is missing or damaged, or has no root line. Nothing can race here.
    bool loadFailed() const { return loadFailed_; }

    /// Points along the lap from the start line on, by which progress is measured.
    static const std::vector<Point>& root() { return rootTable_; }
    /// Stores the nearest root point in the car, and answers the car's progress.
    static float findPositionInTrack(BaseCar* car);

    /// Each is null when there is no such line.
    const Path* path(std::string_view key) const;
    const Path* randompath() const;
    /// The racing line that begins nearest to the point.
    const Path* nearpath(Point point) const;
    /// The lines `stem`01, `stem`02 and so on, up to the first gap.
    std::vector<const Path*> numberedPaths(std::string_view stem) const;

    /// Lines for a computer driver. Where the track has none of the kind, the root line stands in.
    const Path& randomLine() const { return drivable(randompath()); }
    const Path& lineNear(Point point) const { return drivable(nearpath(point)); }
    const Path& recoveryLine() const { return drivable(path("recovery")); }

    /// Each replaces the contents of `out`, in the order of the file.
    void findEventsByKey(std::string_view text, std::vector<Event*>& out) const;
    void findEvents(const Point& point, std::vector<Event*>& out) const;

    /// Where the car in that grid slot starts.
    Point rank(int slot) const;
    const std::shared_ptr<const TrackMask>& mask() const { return mask_; }
    /// Before its scale.
    Size pictureSize() const;
    float aiFactor() const { return 0; }

    /// Replaces the lines by those of a download that is tagged `updateKey`.
    void onCallback(frw::callback::manager* channel) override;
    std::string updateKey;

private:
    void showPicture(frw::res::manager& layer, std::string_view image);
    void showGrid(frw::res::manager& layer);
    void checkSegments() const;
    /// False without a root line.
    bool initialize();
    void sampleRoot(std::vector<Point> points) const;
    const Path& drivable(const Path* line) const;

    static inline Track* instance_ = nullptr;
    static inline std::vector<Point> rootTable_;

    bool inverse_;
    bool loadFailed_ = true;
    Owned<frw::res::sprite> picture_;
    Owned<frw::res::sprite> gridSprite_;
    std::shared_ptr<const TrackMask> mask_;
    Point grid_;
    PathTable paths_;
    std::vector<const Path*> racingLines_;
    std::vector<Ref<Event>> events_;
};
