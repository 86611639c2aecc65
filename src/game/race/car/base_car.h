#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "frw/math/path.h"
#include "frw/math/segment.h"
#include "frw/math/tween.h"
#include "game/data/car_properties.h"
#include "game/data/race_type.h"
#include "game/data/sounds.h"
#include "game/race/car/engine_sound.h"
#include "game/race/items/base_game_item.h"
#include "game/race/track/path.h"
#include "game/race/widgets/elements.h"

class Bonus;
class Cone;
class Gallina;
class GameItemsManager;
class Stripe;
struct fxParameter;
struct TrackMask;

/// A car of a race, whoever drives it. Its operations are in one file for each topic below.
///
/// Distances are world units, and a heading of 0 degrees points right and 90 down. Timers count
/// seconds, but movement is not scaled by the frame time: a car moves twice its `speed` a step.
class BaseCar : public BaseGameItem {
public:
    using properties = CarProperties;

    static constexpr int kNoPlace = 99999;
    static constexpr float kNoLap = 599;

    /// On the current track. A sound slot of -1 makes a silent car.
    BaseCar(GameItemsManager* items, frw::res::manager* layer, frw::res::managerBatch* batch,
            const properties& record, int soundSlot);
    ~BaseCar() override;

    // The body.

    void update(float dt) override;
    /// Lets the car go. Until then it keeps its place.
    void enable();
    /// Makes it the invisible, slow car that the menu's camera follows.
    void setAsMenuCar();

    Point position() const { return worldPosition; }
    void position(float x, float y);
    void position(Point to) { position(to.x, to.y); }
    void setOrientation(float degrees);
    /// The width of the body's frame, before its scale.
    float frameWidth() const { return frameSize_.width; }
    /// What the body covers when it points up, in world units.
    Rect bodyRect() const;
    /// Never before the car is enabled.
    bool isInScreen() const;
    /// Only heard while the car is on the screen.
    void playSound(Sound sound) const;

    /// Shakes: a light one, a strong one, and a light one every half second.
    void vibCar();
    void vibBrokenCar();
    void vibBrokenCarRun();

    // The controls.

    void left();
    void right();
    void noleft() { steerLeft = false; }
    void noright() { steerRight = false; }
    /// The pedal, which is a brake in the player's schemes with automatic gas.
    void forward() { gas = !pedalBrakes(); }
    void noforward() { gas = pedalBrakes(); }

    // Laps and places.

    int getLaps() const { return laps; }
    /// 0 for the leader. `kNoPlace` before the first lap, and in races without places.
    int getRankRacePosition() const { return shownPosition; }
    /// Nothing for a car that has finished: it keeps the place it finished in.
    void setRankRacePosition(int place);
    /// The place of a car that finished on this frame, which the race order settles once: on the
    /// frame of its finish the car may have overtaken, or been overtaken, since its last place.
    void setFinishingPlace(int place);
    /// What the race is ordered by.
    float distanceCovered() const { return (static_cast<float>(lapCounter) + progress) * 100; }
    /// Ends the race for this car wherever it is.
    void forceEnd();

    /// Fades the driver's icon out. Then it leaves the car's side for good.
    void hideIconPerson();
    void iconPersonHidden();
    void removeIconPerson();

    // The computer's driving.

    /// Hands the car to the computer, which follows the line and then others of the track.
    void ai(const Path& path, bool dropFirst);
    /// Halves the car's speed for good and sends it along `path`, once it is on the screen.
    void brokenEngine(const Path& path);

    // Contacts.

    void beginContact(BaseGameItem* other, void* data) override;
    void bonusNitro();
    void bonusTire();
    void bonusSuperTire();
    void bonusPoints();

    /// The car's own copy, which the grid makes stronger.
    properties carProperties;
    const int soundSlot;
    std::shared_ptr<const TrackMask> trackMask;

    Point worldPosition;
    Point previousPosition;
    float heading = 0;
    Point headingVector;
    /// A turn starts as a slide: the car travels along `driftVector` with the weight
    /// `driftFactor`, which falls from 1 to 0.
    Point driftVector;
    float driftFactor = 0;
    float speed = 0;
    float maxSpeed;
    float nitroExtra = 0;
    /// The mask's value just ahead.
    uint8_t terrain = 128;

    bool steerLeft = false;
    bool steerRight = false;
    bool gas;

    bool enabled = false;
    bool aiDriven = false;
    /// Stays set when the computer takes the player's car over at the finish.
    bool playerDriven = false;
    bool menuCar = false;
    bool noPilotIcon = false;
    bool finished = false;
    bool qualified = false;
    bool wrongWay = false;
    /// A computer driver has another car right ahead.
    bool blocked = false;
    bool broken = false;
    /// Both are set when the car first crosses the start line.
    bool timing = false;
    bool lapStarted = false;

    /// Seconds left of each.
    float startDelay = 0;
    float nitroTimer = 0;
    float gripTimer = 0;
    float superTyreTimer = 0;
    float waterTimer = 0;
    float spinTimer = 0;

    /// Completed laps.
    int laps = 0;
    /// Crossings of the start line, backward ones taken off.
    int lapCounter = 0;
    /// The nearest point of the track's root table, and that as a fraction of the lap.
    int rootIndex = 0;
    float progress = 0;
    float lapTime = 0;
    float bestLap = kNoLap;
    int racePosition = 0;
    int shownPosition = kNoPlace;
    /// Cones or chickens that count for the mission.
    int itemHits = 0;

    float aiFactor;
    Point aiTarget;
    std::deque<Point> waypoints;

    // Elements are public to be looked at; only the car changes them.
    Owned<frw::res::sprite> bodySprite;
    /// The wheels in their other position.
    Owned<frw::res::sprite> bodySpriteAlt;
    Owned<frw::res::sprite> shadowSprite;
    Owned<frw::res::sprite> wrongWaySprite;
    Owned<frw::res::sprite> pilotIcon;
    std::vector<std::unique_ptr<Stripe>> stripes;

protected:
    virtual void onUpdate(float /*dt*/) {}
    virtual void checkOverGoal() {}

private:
    static constexpr float kEventInterval = 1.0f / 30;
    /// From the size of the frame to that of the collision rectangle.
    static constexpr float kCollisionScale = 2 * 1.1f;
    /// For how long a car goes on laying wheel marks after each cause.
    static constexpr float kMarkTime = 0.5f;

    // base_car.cpp
    void loadGfx();
    void loadWrongWaySprite();
    void fetchEffectParameters();
    void showHeading(float degrees);
    void shake(float distance);
    Point nextShakeOffset();
    void updateNextFrame(float dt);
    void updatesound(float dt);
    bool isBodyOnScreen() const;
    bool pedalBrakes() const;
    bool isPlayersCar() const { return !aiDriven && !menuCar; }
    float speedRatio() const { return maxSpeed > 0 ? speed / maxSpeed : 0; }
    /// The size of a splash or a blast, which grows with the speed.
    float splashScale() const { return 2 * speedRatio(); }
    /// Whether a running timer has run out in this step.
    static bool runsOut(float& timer, float dt);

    // driving.cpp
    void updateCollisionForce(float dt);
    void updateForward(float dt);
    float targetSpeed() const;
    void accelerate(float dt, float target);
    void compute(float dt);
    Point travelDirection(float dt);
    void startTurn();
    float updateRotation(float dt);
    void turn(float dt);
    /// Answers whether grip tyres were on when the step began.
    bool updateTyres(float dt);
    float effectiveSpeed(float dt);
    /// Answers whether a wall was in the way.
    bool advance(Point direction, float pace);
    bool probe(Point cell);
    void applyPushes(float dt, Point direction, bool hitWall);
    void updateSpin(float dt);
    void checkEvents(float dt);

    // trails.cpp
    void emitDirt();
    void emitSparks();
    void emitTyreSmoke();
    void emitNitroFlames(float dt);
    void updateStripe(float dt);
    template <class Kind>
    void layStripe(float& timeLeft, float dt);
    bool isDue(float& timer, const fxParameter* effect) const;
    /// The point on the car's axis, this share of its length behind the centre.
    Point behind(float lengths) const;
    Point tail() const;

    // laps.cpp
    void buildSegments();
    void updateTime(float dt);
    void checkWrongWay(float dt);
    void checkSegment();
    void checkPostionInTrack();
    void endLap();
    void reportLap();
    void checkWinner();
    /// For the player's car at the finish: whether its place goes on to the next race.
    void judgeQualification();

    // pilot_icon.cpp
    void loadPilotIcon();
    Point iconHidingPlace() const;
    void takePlace(int place);
    void showIconInRanking(int place);
    void showIconBeside(int place);

    // computer_driver.cpp
    void updateAI(float dt);
    void aiNextNode();
    void checkNearCars(float dt);
    void joinLine(const Path& path);
    void updateEngineBroken(float dt);

    // contacts.cpp
    void bump(const BaseCar& other);
    void takePickup(const Bonus& pickup);
    void crossOil();
    void crossWater();
    void hitCone(Cone& cone);
    void hitChicken(Gallina& chicken);
    void scoreHit(int points, RaceType countsIn);
    void pulseColour(RgbaF colour);

    GameItemsManager& items_;
    frw::res::managerBatch& batch_;
    Size frameSize_;
    EngineSound engineSound_;
    const fxParameter* dirtyParameters_ = nullptr;
    const fxParameter* sparkParameters_ = nullptr;
    const fxParameter* smokeParameters_ = nullptr;

    /// Sideways offsets of the body, one for each frame to come.
    std::deque<float> shakeOffsets_;
    float idleTimer_;
    float wheelTimer_ = 0;

    Point collisionDirection_;
    Point collisionOffset_;
    float collisionFactor_ = 0;
    frw::math::path<float> collisionPath_;
    frw::math::tween<Point> pushBackTween_;
    frw::math::path<float> spinPath_;
    float eventTimer_ = kEventInterval;
    float bumpTimer_ = 0;

    /// Each grows towards the next effect of its kind.
    float dirtTimer_ = 0;
    float sparkTimer_ = 0;
    float smokeTimer_ = 0;
    float nitroFxTimer_ = 0;
    float stripeTimer_ = 0;
    /// For how long each kind of wheel mark is still laid.
    float dirtMarkTime_ = 0;
    float oilMarkTime_ = 0;
    float tyreMarkTime_ = 0;

    /// The fifths of this lap that were passed, in order.
    std::vector<float> checkpoints_;
    std::vector<frw::math::Segment> segments_;
    size_t lastSegment_ = 0;
    bool iconBeside_ = true;

    float nearCarsTimer_ = 0;
    Path brokenPath_;
    bool brokenDeferred_ = false;
    float brokenTimer_ = 0;
    float brokenShakeTimer_ = 0;
};
