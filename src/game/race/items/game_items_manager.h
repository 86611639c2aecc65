#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frw/res/manager_batch.h"
#include "game/race/car/base_car.h"
#include "game/race/items/bonus.h"

class fx;

/// Owns and steps everything that moves or can be touched in one race: cars, track items and
/// effects. It is also the batch that draws their sprites.
class GameItemsManager : public frw::res::managerBatch {
public:
    explicit GameItemsManager(frw::res::manager* layer);
    ~GameItemsManager() override;

    void update(float dt) override;

    /// Builds the car nearest to that index of `GameData::cars`. Null when there are no car
    /// records, or no track to put it on.
    BaseCar* addCars(int index, int soundSlot);
    void addBonus(Ref<Bonus> item) { items_.push_back(std::move(item)); }
    void addFx(std::unique_ptr<fx> effect);

    /// Builds a track item and adds it: `place<BonusNitro>(point, event)`.
    template <class Item>
    Item& place(Point at, Event* event = nullptr) {
        const Ref<Item> item = make<Item>(event, this, at);
        addBonus(item);
        return *item;
    }
    /// Builds an effect and adds it.
    template <class Effect>
    void emit(Point at, float factor) {
        addFx(Effect::create(this, at.x, at.y, factor));
    }

    /// In race order once ordering is on.
    const std::vector<Ref<BaseCar>>& cars() const { return cars_; }
    const std::vector<Ref<Bonus>>& bonuses() const { return items_; }
    const std::vector<std::unique_ptr<fx>>& effects() const { return effects_; }
    /// Null in a race without a player.
    BaseCar* carPlayer() const;
    /// The frame size that every car's collision rectangle is made from: the first one offered.
    Size sharedCarSize(Size offered);

    /// Sorts the cars by the distance they have covered, and tells each its place. Cars that have
    /// finished keep theirs, and no two cars share one.
    void orderCars();
    /// Sorts the computer's cars, strongest first.
    void sortCarsBySpeed();
    /// Does one car's share of finding the race order, or after the last car the sorting.
    void evaluatePositions();

    void checkCollisionCar(BaseCar* car);
    void checkCollisionBonus(BaseCar* car);

    /// Finishes every car where it is.
    void endRace();
    bool raceEnded() const { return raceEnded_; }

    /// Off until the start, so that the places on the grid hold.
    bool orderingOn = false;

private:
    void checkCollisions();
    /// Places for the cars whose place is not settled, in race order, skipping the settled ones.
    void handOutFreePlaces();
    /// Marks, by place, the places held by the cars that `by` picks.
    std::vector<bool> placesHeld(const std::function<bool(const BaseCar&)>& by) const;
    /// A car that finished before this frame's race order.
    bool hasSettledPlace(const BaseCar& car) const;

    frw::res::manager* layer_;
    std::vector<Ref<BaseCar>> cars_;
    std::vector<Ref<Bonus>> items_;
    std::vector<std::unique_ptr<fx>> effects_;
    std::optional<Size> carSize_;
    /// Finished cars, from the frame after their finish on, when their place is settled.
    std::vector<const BaseCar*> settled_;
    size_t evaluationCursor_ = 0;
    bool raceEnded_ = false;
};

/// Whether the outlines of two circles meet. A circle that lies wholly inside the other does not
/// count, unless the two share their centre.
bool circle_intersects(double x0, double y0, double r0, double x1, double y1, double r1);
