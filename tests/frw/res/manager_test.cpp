/*
 * Checks the bookkeeping between sprites and the three things that can know them: a manager, a
 * batch and the scroll. A sprite is pushed into its manager first, then into a batch or the
 * scroll, and the tests follow what happens to those ties when it is popped, reordered or dropped.
 * The scroll is reached through static calls and so is shared by the tests. The last test bounds
 * the processor time of pushing and popping in a large crowd.
 */
#include <time.h>

#include <chrono>

#include "frw/res/manager_batch.h"
#include "frw/res/quad.h"
#include "frw/res/scroll.h"
#include "frw/res/sprite.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::managerBatch;
using frw::res::scroll;
using frw::res::sprite;

class Managers : public StageTest {
protected:
    // The offset outlives a test, so it is put back to zero for the next one.
    ~Managers() override { scroll::set(0, 0); }

    static Ref<sprite> car() { return frw::res::manager::createSpriteByFrame("Car01"); }

    frw::res::manager& layer_ = stage().addLayer();
};

TEST_F(Managers, AnElementBelongsToOneManagerAtATime) {
    const Ref<sprite> member = car();
    layer_.push(member.get());
    // A second push into the same manager adds no second child.
    layer_.push(member.get());
    EXPECT_EQ(layer_.getChildren().size(), 1u);

    const auto other = make<frw::res::manager>("OTHER");
    // Pushing from the manager's side does not take a sprite that already has a manager. Pushing
    // from the sprite's side, below, moves it and empties the old layer.
    other->push(member.get());
    EXPECT_EQ(member->getManager(), &layer_);
    member->push(other.get());
    EXPECT_EQ(member->getManager(), other.get());
    EXPECT_TRUE(layer_.getChildren().empty());
}

TEST_F(Managers, FramesAreFoundWithOrWithoutTheirExtension) {
    const engine::SpriteFrame& yellow = *engine::spriteFrameCache().find("FlagYellow");
    // Borrows the texture and rectangle of an existing frame, so just the name under test is new:
    // it is stored with an extension and looked up without.
    engine::spriteFrameCache().addFrame(
        make<engine::SpriteFrame>("Flag.png", yellow.getTexture(), yellow.getRect()));
    EXPECT_TRUE(frw::res::manager::createSpriteByFrame("Flag"));
    EXPECT_FALSE(frw::res::manager::createSpriteByFrame("NoSuchFrame"));
}

TEST_F(Managers, TheScrollMovesEveryFollowerAtOnceAndOnlyWhenSet) {
    const Ref<sprite> member = car();
    member->push(&layer_);
    member->position(100, 100);
    scroll::push(member.get());
    const Point before = member->screenPosition();
    scroll::set(10, 0);
    EXPECT_EQ(member->screenPosition(), (before + Point{10, 0}));
    // Clears the offset but moves nobody; the followers return on the update() below, whereas
    // set() moved them at once.
    scroll::reset();
    EXPECT_EQ(member->screenPosition(), (before + Point{10, 0}));
    scroll::update();
    EXPECT_EQ(member->screenPosition(), before);
}

TEST_F(Managers, LeavingAManagerOrABatchLeavesTheScroll) {
    const auto batch = make<managerBatch>("vexoria_game.png");
    layer_.push(batch.get());
    const Ref<sprite> inBatch = car(), inLayer = car();
    for (sprite* member : {inBatch.get(), inLayer.get()}) {
        member->push(&layer_);
        scroll::push(member);
    }
    batch->push(inBatch.get());
    // One sprite leaves from inside a batch and the other straight from the layer; both must drop
    // out of the scroll. Going back into the layer does not restore that, so a sprite has to be
    // pushed to the scroll again.
    inBatch->pop();
    inLayer->pop();
    EXPECT_FALSE(inBatch->scrolled());
    EXPECT_FALSE(inLayer->scrolled());
    inLayer->push(&layer_);
    EXPECT_FALSE(inLayer->scrolled());
}

TEST_F(Managers, ChangingPriorityKeepsTheManagerTheBatchAndTheScroll) {
    const auto batch = make<managerBatch>("vexoria_game.png");
    layer_.push(batch.get());
    const Ref<sprite> low = car(), high = car();
    for (sprite* member : {high.get(), low.get()}) {
        member->push(&layer_);
        batch->push(member);
        scroll::push(member);
    }
    // high was pushed first and would stand before low. Raising its priority has to move it to the
    // end of the batch's children without losing its other ties.
    high->priority(2000);
    EXPECT_EQ(high->getManager(), &layer_);
    EXPECT_EQ(high->getBatch(), batch.get());
    EXPECT_TRUE(high->scrolled());
    EXPECT_EQ(batch->node().getChildren().back(), high.get());
}

// Whoever lets go first, nothing is left pointing at what has gone.
TEST_F(Managers, OwnersMayLetGoInAnyOrder) {
    // Order 0 drops the sprite's reference first, order 1 pops the sprite before its manager goes,
    // and order 2 destroys the manager while the sprite is still held.
    for (int order = 0; order < 3; ++order) {
        auto owner = make<frw::res::manager>("OWNER");
        auto batch = make<managerBatch>("vexoria_game.png");
        owner->push(batch.get());
        Ref<sprite> member = car();
        member->push(owner.get());
        batch->push(member.get());
        scroll::push(member.get());
        batch.reset();  // the manager still holds it

        if (order == 0) {
            member.reset();  // the batch's node still holds it
            owner.reset();
        } else if (order == 1) {
            owner->pop(member.get());
            owner.reset();
            EXPECT_EQ(member->getManager(), nullptr);
            member.reset();
        } else {
            owner.reset();
            EXPECT_EQ(member->getManager(), nullptr);
            EXPECT_EQ(member->getBatch(), nullptr);
            // Manager and batch are gone by now, and both calls must cope with that.
            member->pop();
            member->position(1, 1);
            member.reset();
        }
        scroll::set(5, 5);  // would reach a sprite that has gone
    }
}

// Scans of the registry would cost seconds even in an optimised build; an instrumented build is
// some twenty times slower at everything. The time is the processor's spent on this thread, which
// other programs on a busy machine do not lengthen.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::chrono::milliseconds kPushAndPopBudget{5000};
#else
// The measured loop does 100 * 30 = 3,000 pops and as many pushes, so 500 ms allows about 83
// microseconds for each.
constexpr std::chrono::milliseconds kPushAndPopBudget{500};
#endif

// Joins the two parts of the clock's reading: 2 s and 500 ns give 2,000,000,500 ns.
std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A race makes and drops dozens of scrolled sprites a frame among thousands.
TEST_F(Managers, ThousandsOfScrolledSpritesStayCheapToPushAndPop) {
    const auto batch = make<managerBatch>("vexoria_game.png");
    layer_.push(batch.get());
    // Erasing an entry is all the test does to remove a sprite; the child count at the end shows
    // that it left the batch too.
    std::vector<Owned<sprite>> crowd;
    const auto add = [&] {
        Ref<sprite> member = car();
        member->push(&layer_);
        batch->push(member.get());
        scroll::push(member.get());
        crowd.emplace_back(std::move(member));
    };
    for (int i = 0; i < 3000; ++i) add();

    const auto start = threadTime();
    for (int frame = 0; frame < 100; ++frame) {
        // Spreads the removals over the crowd instead of taking them from one end. The index stays
        // below 2970, and at least 2971 sprites are left before the last of the 30 erasures, so it
        // is in range. Frame 1 with i = 2 gives 97 + 178 = 275.
        for (int i = 0; i < 30; ++i) crowd.erase(crowd.begin() + (frame * 97 + i * 89) % 2970);
        for (int i = 0; i < 30; ++i) add();
    }
    const auto spent = threadTime() - start;
    EXPECT_EQ(batch->node().getChildren().size(), 3000u);
    // 6,000 pushes and pops; scans of the registry would cost seconds.
    EXPECT_LT(spent, kPushAndPopBudget);
    // Divides by the 3,000 pairs of one push and one pop: 30 ms would be recorded as 10.
    RecordProperty(
        "microsecondsPerPushAndPop",
        int(std::chrono::duration_cast<std::chrono::microseconds>(spent).count() / 3000));
}

}  // namespace
}  // namespace test
