/*
 * Checks the message manager: listeners register under names, messages sent to a name are queued,
 * and onUpdate() delivers them. The receiver is settled at the time of sending, so a message to a
 * name that nobody holds is lost. Both receivers write into one shared list, which shows the order
 * of delivery between them; deliver() runs one pass, hands that list over and leaves it empty. The
 * manager is a single instance, set up and taken down around each test.
 */
#include <gmock/gmock.h>

#include <functional>

#include "frw/message/manager.h"
#include "frw/message/registration.h"

namespace {

using frw::message::manager;
using frw::message::parameters;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each message as its name and id, and may answer one.
struct Receiver : frw::message::listener {
    Receiver(std::vector<std::string>& heard, std::string name) : heard(heard), name(name) {}

    void onMessage(unsigned id, parameters* params) override {
        heard.push_back(name + std::to_string(id));
        // Relies on the manager passing a set of parameters even for a message sent without one.
        // The copy lets a test look at them after the delivery.
        received = *params;
        // The reaction is taken out before it is called, so it answers one message only. Without
        // that, two receivers that answer each other would keep a single pass going for ever.
        if (const auto react = std::exchange(reaction, nullptr)) react(id);
    }

    std::vector<std::string>& heard;
    std::string name;
    parameters received;
    std::function<void(unsigned id)> reaction;
};

class Messages : public testing::Test {
protected:
    Messages() { manager::initialize(); }
    // This body runs before the members are destroyed, so the receivers still exist while the
    // manager is taken down.
    ~Messages() override { manager::finalize(); }

    manager& messages() { return *manager::getInstance(); }
    std::vector<std::string> deliver() {
        messages().onUpdate(0);
        return std::exchange(heard_, {});
    }

    // Declared before the receivers, which keep a reference to it: it is built before them and
    // destroyed after them.
    std::vector<std::string> heard_;
    Receiver game_{heard_, "game"}, menu_{heard_, "menu"};
};

TEST_F(Messages, AMessageGoesToWhoeverHeldTheNameWhenItWasSent) {
    // Nobody holds the name yet, and the message is not kept for a later listener.
    messages().sendMessage("GAME", 1);
    messages().registerListener("GAME", &game_);
    // The name is taken, so this changes nothing: the next message and the lookup below still
    // reach game_.
    messages().registerListener("GAME", &menu_);
    EXPECT_THAT(deliver(), IsEmpty());
    messages().sendMessage("GAME", 2);
    messages().sendMessage("MENU", 3);
    EXPECT_THAT(deliver(), ElementsAre("game2"));
    EXPECT_EQ(messages().findListener("GAME"), &game_);
}

TEST_F(Messages, WhatIsSentDuringDeliveryFollowsTheBatchInTheSamePass) {
    messages().registerListener("GAME", &game_);
    messages().registerListener("MENU", &menu_);
    game_.reaction = [&](unsigned) { messages().sendMessage("MENU", 9); };
    menu_.reaction = [&](unsigned) { messages().sendMessage("GAME", 8); };
    for (unsigned id : {1, 2}) messages().sendMessage("GAME", id);
    messages().sendMessage("MENU", 3);
    // Messages 1, 2 and 3 form the batch. The answer to game1 queues menu9 and the answer to menu3
    // queues game8; both wait until the batch is through, but not for another update.
    EXPECT_THAT(deliver(), ElementsAre("game1", "game2", "menu3", "menu9", "game8"));
    EXPECT_THAT(deliver(), IsEmpty());
}

TEST_F(Messages, TheParametersAreCopiedWhenSent) {
    messages().registerListener("GAME", &game_);
    int car = 0;
    const int constant = 0;
    parameters params;
    params << 7;
    params << 1.5f;
    params << static_cast<void*>(&car);
    params << static_cast<const void*>(&constant);
    params << true;
    params << std::string("lap");
    // A string literal converts to bool more readily than to std::string, yet it must end up among
    // the strings, as the lists below confirm.
    params << "time";
    params << Point{1, 2};
    params << Rgb8{1, 2, 3};
    params << Rgba8{1, 2, 3, 4};
    messages().sendMessage("GAME", 1, &params);
    // Changed between sending and delivery: the receiver must see the old contents and not the
    // false added here.
    params = {};
    params << false;
    deliver();

    const parameters& got = game_.received;
    // Every type has a list of its own, so the order of insertion is kept within a type but not
    // between types.
    EXPECT_THAT(got.ints, ElementsAre(7));
    EXPECT_THAT(got.floats, ElementsAre(1.5f));
    EXPECT_THAT(got.pointers, ElementsAre(&car));
    EXPECT_THAT(got.constPointers, ElementsAre(&constant));
    EXPECT_THAT(got.bools, ElementsAre(true));
    EXPECT_THAT(got.strings, ElementsAre("lap", "time"));
    EXPECT_THAT(got.points, ElementsAre(Point{1, 2}));
    ASSERT_EQ(got.rgbs.size(), 1u);
    EXPECT_EQ(got.rgbas.at(0).a, 4);

    // Without parameters, an empty set.
    messages().sendMessage("GAME", 2);
    deliver();
    EXPECT_TRUE(game_.received.ints.empty() && game_.received.bools.empty());
}

TEST_F(Messages, ClearingDropsEveryMessageAndName) {
    messages().registerListener("GAME", &game_);
    messages().sendMessage("GAME", 1);
    messages().clear();
    EXPECT_THAT(deliver(), IsEmpty());
    // Takes effect only because clear() has freed the name; otherwise game_ would keep it.
    messages().registerListener("GAME", &menu_);
    messages().sendMessage("GAME", 2);
    EXPECT_THAT(deliver(), ElementsAre("menu2"));
}

TEST_F(Messages, ClearingDuringDeliveryEndsIt) {
    messages().registerListener("GAME", &game_);
    game_.reaction = [&](unsigned) {
        messages().clear();
        messages().registerListener("MENU", &menu_);
        messages().sendMessage("MENU", 5);
    };
    for (unsigned id : {1, 2, 3}) messages().sendMessage("GAME", id);
    // Messages 2 and 3 were still waiting and are dropped. Message 5 was sent after the clearing,
    // so it arrives, and in the same pass.
    EXPECT_THAT(deliver(), ElementsAre("game1", "menu5"));
}

TEST_F(Messages, AListenerLeftWithoutANameLosesItsQueuedMessages) {
    messages().registerListener("GAME", &game_);
    messages().registerListener("PLAYER", &game_);
    messages().registerListener("MENU", &menu_);
    for (const char* name : {"GAME", "MENU", "PLAYER"}) messages().sendMessage(name, 1);

    // The first of its names goes: it keeps the other, and the messages.
    messages().unRegisterListener(&game_);
    EXPECT_EQ(messages().findListener("GAME"), nullptr);
    EXPECT_EQ(messages().findListener("PLAYER"), &game_);
    messages().unRegisterListener("NOBODY");
    messages().unRegisterListener(&menu_);
    // One game1 was sent to GAME, a name that is gone by now, but game_ is still held under
    // PLAYER. MENU was the only name of menu_, so its message went with it.
    EXPECT_THAT(deliver(), ElementsAre("game1", "game1"));

    messages().sendMessage("PLAYER", 2);
    messages().unRegisterListener("PLAYER");
    EXPECT_THAT(deliver(), IsEmpty());
}

TEST_F(Messages, AListenerMayLeaveWhileItsMessagesAreBeingDelivered) {
    messages().registerListener("GAME", &game_);
    messages().registerListener("MENU", &menu_);
    game_.reaction = [&](unsigned) { messages().unRegisterListener(&menu_); };
    messages().sendMessage("GAME", 1);
    messages().sendMessage("MENU", 2);
    messages().sendMessage("GAME", 3);
    // Message 2 was already queued when its receiver left. It is skipped, and the delivery goes on
    // with message 3.
    EXPECT_THAT(deliver(), ElementsAre("game1", "game3"));
}

TEST_F(Messages, ARegistrationHoldsItsNameForItsLifetimeOnly) {
    {
        const frw::message::Registration registration("GAME", game_);
        const frw::message::Registration taken("GAME", menu_);
        messages().sendMessage("GAME", 1);
    }
    // The end of the block frees the name and, as it was the last one of game_, drops the message
    // still queued.
    EXPECT_EQ(messages().findListener("GAME"), nullptr);
    EXPECT_THAT(deliver(), IsEmpty());

    // One that a switch has freed does not take the name from its new holder.
    frw::message::Registration old("GAME", game_);
    messages().clear();
    messages().registerListener("GAME", &menu_);
    // The name now belongs to menu_, so letting go of the old registration must leave it alone.
    old.reset();
    EXPECT_EQ(messages().findListener("GAME"), &menu_);
}

TEST_F(Messages, SendTakesItsParametersInOneLine) {
    messages().registerListener("GAME", &game_);
    enum class GameMessage { LapTime = 9 };
    // The enumerator becomes the id, 9, and each further argument goes to the list of its type.
    frw::message::send("GAME", GameMessage::LapTime, 61.5f, 3);
    EXPECT_THAT(deliver(), ElementsAre("game9"));
    EXPECT_THAT(game_.received.floats, ElementsAre(61.5f));
    EXPECT_THAT(game_.received.ints, ElementsAre(3));
}

}  // namespace
