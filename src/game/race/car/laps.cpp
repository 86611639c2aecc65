// BaseCar: progress round the track, laps, the finish and the wrong-way warning.

#include <algorithm>

#include "frw/math/cutmullrompath.h"
#include "game/data/game_data.h"
#include "game/data/messages.h"
#include "game/race/car/base_car.h"
#include "game/race/modes/race.h"
#include "game/race/track/nearest.h"
#include "game/race/track/track.h"

namespace {

constexpr size_t kCheckpoints = 5;
constexpr float kCheckpointSpacing = 0.2f;
/// A jump of the progress between these two zones is a crossing of the start line.
constexpr float kStartZone = 0.2f;
constexpr float kFinishZone = 0.8f;

constexpr int kSegments = 49;
constexpr float kSegmentStep = 0.02f;
constexpr float kSegmentReach = 100'000;
/// Distances to two segments closer than this are equal.
constexpr float kSegmentTie = 0.01f;

}  // namespace

void BaseCar::buildSegments() {
    const Track* track = Track::getInstance();
    const Path* root = track ? track->path("root") : nullptr;
    if (!root || root->points.empty()) return;

    frw::math::cutmullrompath loop;
    loop.push(root->points);
    loop.push(root->points.front());
    for (int i = 0; i < kSegments; ++i)
        segments_.emplace_back(loop.evaluate(float(i) * kSegmentStep),
                               loop.evaluate(float(i + 1) * kSegmentStep));
}

void BaseCar::updateTime(float dt) {
    if (!finished && enabled && timing) lapTime += dt;
}

void BaseCar::checkWrongWay(float /*dt*/) {
    const auto nearest = indexOfNearest(segments_, kSegmentReach, [this](const auto& segment) {
        return segment.distanceFromPoint(worldPosition);
    });
    if (!nearest || *nearest == lastSegment_) return;
    const bool beganNewLap = *nearest == 0 && lastSegment_ == segments_.size() - 1;
    // Beside the joint of two segments on the outside of a bend, both are as near as each other,
    // and rounding alone must not turn a car that goes on round the bend the wrong way.
    if (*nearest < lastSegment_ && !beganNewLap &&
        segments_[lastSegment_].distanceFromPoint(worldPosition) -
                segments_[*nearest].distanceFromPoint(worldPosition) <
            kSegmentTie)
        return;
    wrongWay = *nearest < lastSegment_ && !beganNewLap;
    wrongWaySprite->visible(wrongWay);
    lastSegment_ = *nearest;
}

void BaseCar::checkSegment() {
    if (!enabled || wrongWay || !timing) return;
    const auto taken = static_cast<float>(checkpoints_.size());
    if (progress > taken * kCheckpointSpacing && progress <= (taken + 1) * kCheckpointSpacing)
        checkpoints_.push_back(progress);
}

void BaseCar::checkPostionInTrack() {
    if (finished) return;
    const float before = progress;
    Track::findPositionInTrack(this);

    if (before > kFinishZone && progress < kStartZone) {
        timing = lapStarted = true;
        ++lapCounter;
        if (checkpoints_.size() >= kCheckpoints) {
            checkpoints_.clear();
            endLap();
        }
    } else if (before < kStartZone && progress > kFinishZone) {
        --lapCounter;
    }
}

void BaseCar::endLap() {
    ++laps;
    if (isPlayersCar()) reportLap();
    lapTime = 0;
    checkWinner();
}

void BaseCar::reportLap() {
    GameData& data = gameData();
    play(Sound::LapCheer);
    float& record = data.currentResult().bestTime;
    if (keepsBestLap(data.currentRace().type)) record = std::min(record, lapTime);

    // A lap under the target may still be slower than the best one before it.
    bestLap = std::min(bestLap, lapTime);
    send(lapTime < data.targetLapTime() ? GameMessage::LapUnderTarget : GameMessage::LapTime,
         lapTime);
}

void BaseCar::checkWinner() {
    if (menuCar || finished || laps < Race::lapsToDrive()) return;
    if (isPlayersCar()) {
        judgeQualification();
        // A line begins at the start line, which the car has just left behind.
        if (const Track* track = Track::getInstance();
            track && isRacedForPlace(Race::currentProperties().type))
            ai(track->lineNear(worldPosition), /*dropFirst=*/true);
    }
    forceEnd();
}

void BaseCar::judgeQualification() {
    qualified = shownPosition < Race::currentProperties().rank;
}

void BaseCar::setFinishingPlace(int place) {
    takePlace(place);
    if (playerDriven && !menuCar) judgeQualification();
}

void BaseCar::forceEnd() {
    if (menuCar || finished) return;
    finished = true;
    send(GameMessage::CarFinished, static_cast<void*>(this));
}
