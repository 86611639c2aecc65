/*
 * Sends touches, the back key and tilt readings into the engine and checks which menus, items and
 * layers react, and in what order. Keys and the Finger delegate write to the shared events_ list,
 * which is then compared as a whole. Touches are given in view coordinates with y running down
 * from the top, while nodes are placed with y running up: an item at y = 90 is touched at y = 10.
 */
#include <gmock/gmock.h>

#include "engine/scene/menu.h"
#include "engine/scene/truetype_label.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Events = std::vector<std::string>;

class Key : public MenuItem {
public:
    Key(Events& events, std::string name) : events_(events), name_(std::move(name)) {
        setContentSize({10, 10});
        setScale(2);
        // Holds a plain pointer to the item that owns the handler. A Ref here would make the item
        // keep itself alive.
        setTarget([this](MenuItem&) { events_.push_back(name_ + " clicked"); });
    }
    void selected() override { events_.push_back(name_ + " down"); }
    void unselected() override { events_.push_back(name_ + " up"); }

private:
    Events& events_;
    std::string name_;
};

struct Finger : Object, TouchDelegate {
    explicit Finger(Events& events) : events(events) {
        // Although a test may register this before its menus, it hears of a touch after them.
        touchDispatcher().addDelegate(*this, 10, false);
    }
    bool touchBegan(Touch&, TouchEvent&) override {
        events.push_back("finger");
        return true;
    }

    Events& events;
};

class Input : public StageTest {
protected:
    /// With a key at each x, 20 points square, 10 from the top.
    Ref<Menu> addMenu(std::initializer_list<std::pair<const char*, float>> keys) {
        const auto menu = add<Menu>();
        menu->setPosition({});
        for (const auto& [name, x] : keys) {
            const auto key = make<Key>(events_, name);
            key->setPosition({x, 90});
            menu->addChild(*key);
        }
        return menu;
    }

    void TearDown() override { director().stop(); }

    Events events_;
};

TEST_F(Input, AMenuFollowsOneFingerFromItemToItem) {
    addMenu({{"a", 10}, {"b", 40}});
    // The key at 10 covers 0 to 20 only because of its scale; unscaled it would end at 15 and miss
    // this touch.
    touchDown({18, 18});
    // The menu already follows the first finger, so this second one leaves no event, even though
    // it is on b.
    touchDown({40, 10}, 1);
    touchUp({40, 10}, 1);
    // Between the keys, which end at 20 and begin again at 30, so a is released without a click.
    touchMove({25, 10});
    touchMove({40, 10});
    touchUp({40, 10});
    EXPECT_THAT(events_, ElementsAre("a down", "a up", "b down", "b up", "b clicked"));
}

TEST_F(Input, MenusComeFirstAndEachHoldsItsOwnFinger) {
    const Finger finger(events_);
    addMenu({{"a", 10}});
    // Only this menu lets its touch through, so "finger" appears once, right after "b down", and
    // not for a or c.
    touchDispatcher().setSwallows(*addMenu({{"b", 40}}), false);
    addMenu({{"c", 70}});
    touchDown({10, 10}, 1);
    touchDown({40, 10}, 2);
    touchDown({70, 10}, 3);
    // A cancelled touch releases the item but does not click it.
    engine().touch(TouchPhase::Cancelled, 2, {});
    EXPECT_THAT(events_, ElementsAre("a down", "b down", "finger", "c down", "b up"));
}

TEST_F(Input, DisabledAndHiddenItemsAreNotTouched) {
    const auto menu = addMenu({{"a", 10}, {"b", 40}});
    static_cast<MenuItem*>(menu->getChildren()[0])->setEnabled(false);
    menu->getChildren()[1]->setVisible(false);
    addMenu({{"c", 70}})->setVisible(false);
    // The three touches meet a disabled item, a hidden item and an item in a hidden menu.
    for (const float x : {10, 40, 70}) touchDown({x, 10});
    EXPECT_THAT(events_, testing::IsEmpty());
}

TEST_F(Input, AMenuMayLoseItsLastOwnerInItsOwnHandler) {
    // The Ref from addMenu ends with this statement, which leaves the scene as the menu's owner.
    const WeakRef<Menu> menu = addMenu({{"a", 10}}).get();
    // Removes the menu while the menu is still handling the touch. It has to survive until the
    // handler returns and be gone after touchUp, which the empty WeakRef shows.
    static_cast<MenuItem*>(menu.get()->getChildren()[0])->setTarget([&](MenuItem&) {
        scene_->removeAllChildren();
    });
    touchDown({10, 10});
    touchUp({10, 10});
    EXPECT_EQ(menu.get(), nullptr);
}

TEST_F(Input, ImageItemsShowTheirOtherPictureWhileHeldAndLabelItemsTheirText) {
    writePackageImage("up.png", solidImage(10, 10, kRedPixel));
    writePackageImage("down.png", solidImage(10, 10, kGreenPixel));
    const auto menu = add<Menu>();
    menu->setPosition({});
    const auto image = make<MenuItemImage>();
    ASSERT_TRUE(image->initWithFiles("up.png", "down.png"));
    image->setPosition({20, 80});
    image->setTarget([&](MenuItem&) { events_.push_back("image clicked"); });
    menu->addChild(*image);

    const auto text = make<TrueTypeLabel>();
    ASSERT_TRUE(text->initWithString("OK", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16));
    const auto label = make<MenuItemLabel>();
    label->setLabel(text);
    label->setPosition({70, 80});
    label->setColor(kYellow);
    menu->addChild(*label);

    const auto pictureAt = [&](Point view) { return snapshot().at(int(view.x), int(view.y)); };
    EXPECT_EQ(pictureAt({20, 20}), kRedPixel);
    touchDown({20, 20});
    EXPECT_EQ(pictureAt({20, 20}), kGreenPixel);
    touchUp({20, 20});
    EXPECT_EQ(pictureAt({20, 20}), kRedPixel);
    EXPECT_THAT(events_, ElementsAre("image clicked"));

    // The label is drawn in the item's colour, which has no blue.
    const auto yellowPixels = [&] {
        const Image image = snapshot();
        EXPECT_EQ(std::ranges::count_if(image.pixels, [](Rgba8 p) { return p.b > 0 && p.b < 255; }),
                  0);
        // Counts the soft edges of the letters as well, since they are darker yellow with equal
        // red and green. The red picture has no green and the black ground neither, so they are
        // left out.
        return std::ranges::count_if(image.pixels,
                                     [](Rgba8 p) { return p.g > 0 && p.r == p.g && p.b == 0; });
    };
    const float oneWord = label->getContentSize().width;
    const auto inkOfOneWord = yellowPixels();
    EXPECT_GT(inkOfOneWord, 20);
    label->setString("OK OK");
    // Two words and the space between them are wider than twice one word, while the space adds no
    // ink, so the yellow pixels only double.
    EXPECT_GT(label->getContentSize().width, oneWord * 2);
    EXPECT_NEAR(yellowPixels(), inkOfOneWord * 2, inkOfOneWord / 10);
    EXPECT_FALSE(make<MenuItemImage>()->initWithFiles("up.png", "absent.png"));
    EXPECT_THAT(log_, testing::HasSubstr("absent.png"));
}

TEST_F(Input, RunningLayersHearTheKeyAndTheTiltTheyAskedFor) {
    struct Ear : Layer {
        void keyBackClicked() override { ++keys; }
        void didAccelerate(const Acceleration& acceleration) override { tilt += acceleration.x; }
        int keys = 0;
        double tilt = 0;
    };
    const auto keys = add<Ear>(), tilt = add<Ear>();
    keys->setKeypadEnabled(true);
    tilt->setAccelerometerEnabled(true);
    // In the second round the layers have left the scene but are kept alive by the local Refs.
    // Their counts must stay at one key and one tilt of 0.5, each only in the layer that asked for
    // it.
    for (int i = 0; i < 2; ++i) {
        engine().backKey();
        engine().accelerate({.x = 0.5});
        scene_->removeAllChildren();
    }
    EXPECT_EQ(std::pair(keys->keys, keys->tilt), std::pair(1, 0.0));
    EXPECT_EQ(std::pair(tilt->keys, tilt->tilt), std::pair(0, 0.5));
}

}  // namespace
}  // namespace test
