/*
 * Removes and destroys nodes while the engine is still busy with them: inside a callback, an
 * action, a visit to the children or a delayed call. Weak references tell whether a node has gone,
 * so the tests take care to keep no strong one that would hold it alive.
 */
#include <gmock/gmock.h>

#include "engine/scene/action.h"
#include "engine/scheduler.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;
using Lifetime = StageTest;

struct Leaver : Node {
    void leave() {
        removeFromParent();
        setOpacity(0);  // the sanitizers object if the node has gone by now
    }
    CallAction callback{*this, &Leaver::leave};
};

TEST_F(Lifetime, ACallbackHoldsItsTargetOnlyWhileItRuns) {
    // The strong reference from add ends with this statement, which leaves the scene as the only
    // owner.
    const WeakRef<Leaver> node = add<Leaver>().get();
    const CallAction copy = node.get()->callback;
    node.get()->callback.execute();
    EXPECT_EQ(node.get(), nullptr);
    // The copy has outlived its target, and running it must do no harm.
    copy.execute();
}

TEST_F(Lifetime, ANodeMayLeaveInItsOwnAction) {
    const WeakRef<Leaver> node = add<Leaver>().get();
    node.get()->runAction(call(node.get()->callback));
    node.get()->runAction(call(CallAction([] { FAIL() << "leaving stops the other actions"; })));
    step();
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(Lifetime, VisitingChildrenSurvivesAnyChangeToThem) {
    for (int z = 0; z < 6; ++z) add<Node>(z * 10);
    std::vector<int> visited;
    // Node 50 goes before its turn, so it is not visited. Of the two added at 40, node 5 sorts
    // behind the visit and is missed, while 45 still lies ahead.
    scene_->forEachChild([&](Node& child) {
        visited.push_back(child.getZOrder());
        if (child.getZOrder() == 10) child.removeFromParent();
        if (child.getZOrder() == 20) scene_->getChildren().front()->removeFromParent();
        if (child.getZOrder() == 30) scene_->getChildren().back()->removeFromParent();
        if (child.getZOrder() == 40) add<Node>(5), add<Node>(45);
    });
    EXPECT_THAT(visited, testing::ElementsAre(0, 10, 20, 30, 40, 45));
}

TEST_F(Lifetime, ADelayedCallNeedsALivingOwnerButNoScene) {
    const auto kept = make<Node>(), cancelled = make<Node>();
    std::string calls;
    scheduler().once(*kept, 0.25f, [&] { calls += "kept"; });
    scheduler().once(*cancelled, 0.25f, [&] { calls += "cancelled"; });
    // This owner is a temporary that dies with the statement, and its call goes with it.
    scheduler().once(*make<Node>(), 0.25f, [&] { calls += "gone"; });
    scheduler().unschedule(*cancelled);
    step(7);
    EXPECT_EQ(calls, "");
    step(30);
    EXPECT_EQ(calls, "kept");
}

}  // namespace
}  // namespace test
