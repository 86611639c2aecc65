/*
 * Drives a callback channel with listeners that append their one-letter name to a shared string,
 * so the order of calls can be read as text. Reactions change the channel from inside its own run.
 * A subscription is then checked for leaving its channels when it is replaced or destroyed.
 */
#include <gmock/gmock.h>

#include <functional>

#include "frw/callback/subscription.h"

namespace {

using Channel = frw::callback::manager;

struct Ear : frw::callback::listener {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void onCallback(Channel*) override {
        heard += name;
        // The reaction is taken out before it is called, so it happens once even if it runs the
        // channel again.
        if (const auto react = std::exchange(once, nullptr)) react();
    }

    std::string& heard;
    char name;
    std::function<void()> once;
};

TEST(Channels, ListenersMayComeAndGoDuringARun) {
    Channel channel;
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b'), c(heard, 'c'), d(heard, 'd');
    for (Ear* ear : {&a, &b, &a, &c}) channel += ear;
    a.once = [&] {
        channel -= &a;
        channel += &d;
    };
    b.once = [&] { channel -= &c; };
    channel.run();
    // During the run a leaves, d joins and b removes c before its turn; d is first heard in the
    // next run.
    EXPECT_EQ(heard, "ab");
    channel.run();
    EXPECT_EQ(heard, "abbd");
}

TEST(Channels, ARunClearsEveryParameterButItsValue) {
    Channel channel;
    channel.ints[15] = 1;
    channel.floats[15] = 1;
    channel.pointers[15] = &channel;
    channel.strings = {"a"};
    channel.data = "b";
    channel.run(2);
    EXPECT_EQ(channel.value, 2);
    EXPECT_FALSE(channel.ints[15] || channel.floats[15] || channel.pointers[15]);
    EXPECT_TRUE(channel.strings.empty() && channel.data.empty());
}

TEST(Channels, ASubscriptionEndsWithItsHolder) {
    Channel first, second;
    std::string heard;
    Ear ear(heard, 'a');
    {
        frw::callback::Subscription subscription(ear, {&first, &second});
        subscription = {ear, {&second}};
        EXPECT_FALSE(first.hasListener(&ear));
        EXPECT_TRUE(second.hasListener(&ear));
    }
    EXPECT_FALSE(second.hasListener(&ear));
}

}  // namespace
