/*
 * Drives touches through the engine and checks which gestures come out, in what order and with
 * what data. The fixture listens on the touch channels, notes the name of each call and keeps the
 * last values per name; a test makes strokes and presses, then compares and empties the list. Time
 * is counted in frames of 1/30 s, so the number of steps between down and up helps to tell a tap,
 * a swipe, a long press and a plain release apart. Steps after a case let the double-tap window
 * run out, or the next tap would count as a second one.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "frw/callback/subscription.h"
#include "frw/ipt/manager.h"
#include "frw/ipt/managerext.h"
#include "support/framework_test.h"

namespace test {
namespace {

using Channel = frw::callback::manager;
using Gestures = frw::ipt::managerext;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a channel carried.
struct Heard {
    int id = 0;
    Point at;
    int direction = 0;
    float distance = 0, speed = 0;
    bool withTouch = false;
};

/// Hears every touch channel, on a surface of 320 x 480 points.
class Touches : public FrameworkTest, public frw::callback::listener {
protected:
    Touches() : FrameworkTest({320, 480}) {}

    void onCallback(Channel* channel) override {
        // The lookup goes by address, and at() throws for a channel that kNames does not hold, so
        // a channel added to hearing_ needs a name there too.
        const std::string& name = kNames.at(channel);
        names_.push_back(name);
        // Copied during the call, because the channel is cleared afterwards. An entry stays until
        // the same name is heard again, even after heardNow().
        last_[name] = {channel->ints[0],   channel->point(),   channel->ints[1],
                       channel->floats[2], channel->floats[3], channel->pointers[0] != nullptr};
    }

    /// A finger that goes down, moves through the points, one frame after another, and goes up.
    void stroke(std::initializer_list<Point> points, int id = 0) {
        // The list needs at least one point, as the release happens at the last one. A step
        // follows each point, the last included, so three points make a touch of three frames, 100
        // ms.
        const Point* last = nullptr;
        for (const Point& point : points) {
            if (!last)
                touchDown(point, id);
            else
                touchMove(point, id);
            step();
            last = &point;
        }
        touchUp(*last, id);
    }

    /// Holds still for as long, then lets go.
    void press(Point at, float seconds) {
        touchDown(at);
        // Rounded, not cut off: 2.1f times 30 falls just short of 63 and would lose a frame.
        step(static_cast<int>(std::lround(seconds * 30)));
        touchUp(at);
    }

    std::vector<std::string> heardNow() { return std::exchange(names_, {}); }

    static inline const std::map<Channel*, std::string> kNames = {
        {Channel::TouchBegan(), "began"},      {Channel::TouchMove(), "move"},
        {Channel::TouchEnd(), "end"},          {Channel::TouchTap(), "tap"},
        {Channel::TouchDoubleTap(), "double"}, {Channel::TouchSwipeH(), "swipeH"},
        {Channel::TouchSwipeV(), "swipeV"},    {Channel::TouchLong(), "long"}};

    std::vector<std::string> names_;
    std::map<std::string, Heard> last_;
    // Declared last, so that the list and the map exist before the first call and outlive the
    // subscription.
    frw::callback::Subscription hearing_{
        *this,
        {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd(), Channel::TouchTap(),
         Channel::TouchDoubleTap(), Channel::TouchSwipeH(), Channel::TouchSwipeV(),
         Channel::TouchLong()}};
};

TEST_F(Touches, AShortPressIsATapThatCarriesTheTouch) {
    press({30, 40}, 0.1f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end", "tap"));
    for (const char* name : {"began", "end", "tap"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(last_[name].at, (Point{30, 40}));
        EXPECT_TRUE(last_[name].withTouch);
    }
    // The channels are clean for the next touch.
    EXPECT_EQ(Channel::TouchTap()->pointers[0], nullptr);
}

TEST_F(Touches, ATapIsTimedByTheFrameClockAndMayMove) {
    struct Case {
        int frames;
        double wallSeconds;
        bool tap;
    };
    // 200 ms of frames is too long, however little the wall clock says.
    for (const auto [frames, wallSeconds, tap] :
         {Case{5, 0.1, true}, Case{7, 0.1, false}, Case{0, 1.5, true}, Case{9, 0.3, false}}) {
        SCOPED_TRACE(frames);
        touchDown({10, 10}, 3);
        // The engine is stepped directly and the wall clock is moved by hand, so that the two
        // disagree. Five frames are 167 ms and a tap, seven are 233 ms and none.
        for (int i = 0; i < frames; ++i) engine().step(kFrame);
        host_.seconds += wallSeconds;
        touchMove({12, 11}, 3);
        touchUp({12, 11}, 3);
        const std::vector<std::string> expected =
            tap ? std::vector<std::string>{"began", "move", "end", "tap"}
                : std::vector<std::string>{"began", "move", "end"};
        EXPECT_EQ(heardNow(), expected);
        EXPECT_EQ(last_["end"].id, 3);
        step(10);  // past the double-tap window
    }
}

TEST_F(Touches, AQuickStrokeIsASwipeAndNoRelease) {
    struct Case {
        Point from, to;
        const char* channel;
        // 0 and 1 run towards larger and smaller x, 2 and 3 towards smaller and larger y.
        int direction;
        float distance;
    };
    // Three frames of 1/30 s: 100 ms.
    for (const auto& [from, to, channel, direction, distance] :
         {Case{{100, 200}, {200, 210}, "swipeH", 0, 100},
          Case{{200, 200}, {150, 190}, "swipeH", 1, 50},
          Case{{100, 300}, {110, 200}, "swipeV", 2, 100},
          Case{{100, 100}, {90, 180}, "swipeV", 3, 80}}) {
        SCOPED_TRACE(channel + std::to_string(direction));
        stroke({from, lerp(from, to, 0.5f), to}, 2);
        // The swipe takes the place of both end and tap, although 100 ms would be short enough for
        // a tap.
        EXPECT_THAT(heardNow(), ElementsAre("began", "move", "move", channel));
        const Heard& swipe = last_[channel];
        EXPECT_EQ(swipe.id, 2);
        EXPECT_EQ(swipe.at, to);
        EXPECT_EQ(swipe.direction, direction);
        // Only the main axis counts: from (200, 200) to (150, 190) is 50, not the 51 of the
        // straight line. The speed is in points per millisecond, here 50 / 100 = 0.5.
        EXPECT_FLOAT_EQ(swipe.distance, distance);
        EXPECT_FLOAT_EQ(swipe.speed, distance / 100);
    }
}

TEST_F(Touches, SlowShortOrDiagonalStrokesAreReleases) {
    struct Case {
        const char* what;
        Point to;
        int frames;
    };
    // 15 % of 320 points is 48, of 480 points 72; a swipe takes less than 400 ms. Each takes
    // longer than a tap.
    for (const auto& [what, to, frames] :
         {Case{"slow", {200, 100}, 15}, Case{"short across", {147, 100}, 7},
          Case{"short along", {100, 171}, 7}, Case{"diagonal", {200, 200}, 7},
          Case{"just too slow", {200, 100}, 13}}) {
        // The limits are missed narrowly by 47 points across, 71 along, and 13 frames, which are
        // 433 ms. The diagonal covers 100 points both ways, so neither axis leads.
        SCOPED_TRACE(what);
        touchDown({100, 100});
        // One step is held back for after the move, so that the touch lasts the given number of
        // frames.
        step(frames - 1);
        touchMove(to);
        step();
        touchUp(to);
        EXPECT_THAT(heardNow(), ElementsAre("began", "move", "end"));
        step(10);
    }
}

TEST_F(Touches, AFastStrokeIsASwipeEvenWhenNoTimeHasPassed) {
    touchDown({10, 10});
    // With no move and no step in between, the distance comes from the down and up points alone,
    // and 190 points in 0 ms give an infinite speed.
    touchUp({200, 10});
    EXPECT_THAT(heardNow(), ElementsAre("began", "swipeH"));
    EXPECT_TRUE(std::isinf(last_["swipeH"].speed));
}

TEST_F(Touches, ALongPressIsNoRelease) {
    press({50, 60}, 2.5f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "long"));
    EXPECT_EQ(last_["long"].at, (Point{50, 60}));
    // 57 frames are too few for a long press and too many for a tap, so just the end is heard.
    press({50, 60}, 1.9f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end"));
}

TEST_F(Touches, TwoQuickTapsAreADoubleTapAQuarterOfASecondAfterTheFirst) {
    press({10, 10}, 0.1f);
    step();
    // The second release comes one frame after the first and raises no tap of its own. Six more
    // steps make seven frames, 233 ms; the eighth, at 267 ms, passes the quarter second and brings
    // the double tap, at the place of the second press.
    press({12, 14}, 0.0f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end", "tap", "began", "end"));
    step(6);
    EXPECT_THAT(heardNow(), IsEmpty());
    step();  // 0.25 s after the first release
    EXPECT_THAT(heardNow(), ElementsAre("double"));
    EXPECT_EQ(last_["double"].id, 0);
    EXPECT_EQ(last_["double"].at, (Point{12, 14}));

    // A third release in the window makes it no double tap; a new window opens afterwards.
    for (int i = 0; i < 3; ++i) press({10, 10}, 0.0f);
    step(10);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end", "tap", "began", "end", "began", "end"));
    press({10, 10}, 0.0f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end", "tap"));
}

TEST_F(Touches, GesturesCanBeSwitchedOff) {
    Gestures::_enableGestureSwipe = Gestures::_enableGestureLong = false;
    // Two frames, 67 ms, are short enough for a tap, and with swipes off the 190 points travelled
    // do not prevent it.
    stroke({{10, 10}, {200, 10}});
    EXPECT_THAT(heardNow(), ElementsAre("began", "move", "end", "tap"));
    step(10);
    press({10, 10}, 2.5f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end"));
    step(10);

    Gestures::_enableGestureDoubleTap = false;
    // With double taps off, the second quick release still raises no tap; the window just closes
    // without a sound.
    press({10, 10}, 0.0f);
    press({10, 10}, 0.0f);
    step(10);
    EXPECT_THAT(heardNow(), ElementsAre("began", "end", "tap", "began", "end"));
}

TEST_F(Touches, ACancelledTouchRaisesNothingMore) {
    touchDown({10, 10});
    engine().touch(engine::TouchPhase::Cancelled, 0, {10, 10});
    // Ten frames outlast the double-tap window, so a gesture raised late would be heard too.
    step(10);
    EXPECT_THAT(heardNow(), ElementsAre("began"));
}

TEST_F(Touches, ThePlainReceiverKnowsTapsOnlyAndKeepsItsTouches) {
    const auto plain = make<frw::ipt::manager>();
    // For this receiver a short touch is a tap whether it moved or follows another at once, and
    // 2.5 s bring an end but no long press.
    stroke({{10, 10}, {200, 10}});
    press({10, 10}, 2.5f);
    press({10, 10}, 0.0f);
    press({10, 10}, 0.0f);
    step(10);
    EXPECT_THAT(heardNow(), ElementsAre("began", "move", "end", "tap", "began", "end", "began",
                                        "end", "tap", "began", "end", "tap"));
    // Without swallowing, the recogniser hears them too.
    plain->multitouch(false);
    // Each receiver raises its end and its tap together before the other has its turn, hence the
    // order below.
    press({10, 10}, 0.0f);
    EXPECT_THAT(heardNow(), ElementsAre("began", "began", "end", "tap", "end", "tap"));
}

/// The recogniser's own hooks.
class Hooks : public Gestures {
public:
    void onTouchesBegan(Point) override { told.push_back("began"); }
    void onTouchesMoved(Point) override { told.push_back("moved"); }
    void onTouchesEnded(Point) override { told.push_back("ended"); }
    void onTapGesture(Point) override { told.push_back("tap"); }
    void onDoubleTapGesture(Point) override { told.push_back("double"); }
    void onLongTapGesture(Point) override { told.push_back("long"); }
    void onSwipeGesture(XTTouchDirection direction, float, float) override {
        told.push_back("swipe " + std::to_string(static_cast<int>(direction)));
    }

    std::vector<std::string> told;
};

TEST_F(Touches, TheHooksHearOfEveryGesture) {
    const auto hooks = make<Hooks>();
    press({10, 10}, 0.1f);
    step(10);
    // Five points across are too short for a swipe, yet the move alone rules out the tap hook; the
    // channels would report a tap here.
    stroke({{10, 10}, {15, 12}});
    step(10);
    // 290 points in two frames are a swipe. The hooks hear "ended" after it, and after a long
    // press as well, where the channels leave the end out.
    stroke({{10, 10}, {10, 300}});
    press({10, 10}, 2.1f);
    press({10, 10}, 0.0f);
    press({10, 10}, 0.0f);
    step(10);
    EXPECT_THAT(hooks->told, ElementsAre("began", "ended", "tap", "began", "moved", "ended",
                                         "began", "moved", "swipe 3", "ended", "began", "long",
                                         "ended", "began", "ended", "began", "ended", "double"));
    // Its tap waits for the window to close, and a touch that moved is none.
    EXPECT_EQ(std::ranges::count(hooks->told, "tap"), 1);
}

}  // namespace
}  // namespace test
