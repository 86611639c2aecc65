/*
 * Turns the three configuration documents into the game's records: tuning values with cars, races,
 * and effects. Each public reader parses into a local Document, stops before touching its targets
 * when there is no root, and then walks the tree through Element, whose reads skip whatever is
 * missing. Elements only point into the tree, so none may outlive its Document. What a missing
 * value means depends on the read: some keep the value at hand, some set a default, and an effect
 * takes it from the effect before.
 */
#include "game/data/config_format.h"

#include <fmt/core.h>
#include <tinyxml.h>

#include <cmath>
#include <limits>

#include "engine/base/text.h"
#include "frw/text/util.h"
#include "frw/xml/xml.h"

namespace {

// Counted in bytes, since the cut is made with substr.
constexpr size_t kMaxCarText = 255;
constexpr float kDefaultEffectInterval = 0.3f;

/// An element that may be missing. Reading what is not there leaves the target as it was.
class Element {
public:
    explicit Element(const TiXmlElement* element) : element_(element) {}

    explicit operator bool() const { return element_ != nullptr; }
    // Needs an element that is there, since the pointer is used unchecked. The result may be a
    // missing one, which the reads then skip.
    Element child(const std::string& name) const {
        return Element(element_->FirstChildElement(name.c_str()));
    }
    /// The children `stem`01, `stem`02 and so on, up to the first gap.
    std::vector<Element> numberedChildren(std::string_view stem) const {
        std::vector<Element> found;
        // The count found so far gives the next number: with car01, car02 and car04 the third
        // lookup asks for car03 and fails, so car04 is not reached. Two digits are a minimum, so
        // the hundredth is car100.
        while (const Element next = child(fmt::format("{}{:02}", stem, found.size() + 1)))
            found.push_back(next);
        return found;
    }

    std::string text(const char* name) const {
        return element_ ? frw::xml::attribute(*element_, name) : "";
    }
    std::vector<int> numbers(const char* name) const {
        std::vector<int> list;
        for (const std::string& piece : frw::text::util::split(text(name), ","))
            list.push_back(engine::toInt(piece));
        return list;
    }

    void read(const char* name, int& value) const {
        if (element_) element_->QueryIntAttribute(name, &value);
    }
    void read(const char* name, bool& value) const {
        if (element_) frw::xml::queryBool(*element_, name, value);
    }
    /// "nan" and "inf" do not count as numbers.
    template <std::floating_point Real>
    void read(const char* name, Real& value) const {
        // Read as a double and held to float's largest value for either target type, so that
        // narrowing cannot overflow: 1e39 is turned down even for a double. NaN fails the same
        // comparison.
        double number = 0;
        if (element_ && element_->QueryDoubleAttribute(name, &number) == TIXML_SUCCESS &&
            std::abs(number) <= std::numeric_limits<float>::max())
            value = static_cast<Real>(number);
    }
    /// When the element is there but the attribute is not, the value becomes `fallback`.
    template <class T>
    void read(const char* name, T& value, T fallback) const {
        // Set first, so that an attribute that does not read also ends at the fallback. For
        // example, a smokeengine element without a value gives 0.05, while a document without that
        // element keeps the value at hand.
        if (element_) value = fallback;
        read(name, value);
    }

private:
    const TiXmlElement* element_;
};

class Document {
public:
    explicit Document(std::string_view xml) : parsed_(frw::xml::parseBuffer(document_, xml)) {}
    Element root() const { return Element(parsed_ ? document_.RootElement() : nullptr); }

private:
    // Must stay declared before parsed_: members are built in that order, and parsed_'s
    // initializer already fills this one.
    TiXmlDocument document_;
    bool parsed_;
};

void readDriving(Element root, Tuning& tuning) {
    root.child("grass").read("value", tuning.grass);
    root.child("defaultspeed").read("value", tuning.defaultSpeed);
    root.child("additionspeed").read("value", tuning.additionSpeed);
    root.child("defaultacceleration").read("value", tuning.defaultAcceleration);
    root.child("watereffect").read("value", tuning.waterEffect);
    root.child("enginebroken").read("value", tuning.engineBroken, 1.0f);
    root.child("smokeengine").read("value", tuning.smokeEngine, 0.05f);

    const Element collision = root.child("collision");
    collision.read("time", tuning.collisionTime);
    collision.read("power", tuning.collisionPower);
    collision.read("decrement", tuning.collisionDecrement);

    // Unlike the reads above, a missing nitro or drift element resets its values, so they do not
    // linger from a document read earlier. An element that is there but lacks an attribute leaves
    // that value alone.
    if (const Element nitro = root.child("nitro")) {
        nitro.read("timer", tuning.nitroTimer);
        nitro.read("speed", tuning.nitroSpeed);
    } else {
        tuning.nitroTimer = 2;
        tuning.nitroSpeed = 2.5f;
    }

    if (const Element drift = root.child("drift"))
        drift.read("value", tuning.drift);
    else
        tuning.drift = 1;
}

void readControls(Element root, Tuning& tuning) {
    const Element joystick = root.child("joystick");
    joystick.read("value", tuning.joystickValue, 10.0f);
    joystick.read("length", tuning.joystickLength, 55.0f);

    const Element tilt = root.child("tilt");
    tilt.read("value", tuning.tiltValue);
    tilt.read("length", tuning.tiltLength);
    tilt.read("max", tuning.tiltMax, 0.05f);
    tilt.read("min", tuning.tiltMin, 0.18f);
}

// Starts from a fresh record, so a number or switch left out gets the default of CarProperties,
// not a value from an earlier load.
CarProperties readCar(Element element) {
    const auto text = [&](const char* name) { return element.text(name).substr(0, kMaxCarText); };
    CarProperties car{.name = text("name"),
                      .gfx = text("gfx"),
                      .pilot = text("pilot"),
                      .iconPilot = text("iconPilot"),
                      .iconCar = text("iconCar")};
    element.read("speedmax", car.speedmax);
    element.read("deacceleration", car.deacceleration);
    element.read("acceleration", car.acceleration);
    element.read("speedrotation", car.speedrotation);
    element.read("tire", car.tire);
    element.read("cups", car.cups);
    element.read("attrito", car.attrito);
    element.read("power", car.power);
    element.read("scalename", car.scalename);
    element.read("drift", car.drift);
    element.read("forceEnable", car.forceEnable);
    return car;
}

// In degrees. Any other word, or none, gives -90. The match is exact, so the caller lowers the
// case first.
int headingNamed(std::string_view direction) {
    if (direction == "down") return 90;
    if (direction == "left") return 180;
    if (direction == "right") return 0;
    return -90;
}

RaceProperties readRace(Element element) {
    using frw::text::util::lower;
    RaceProperties race{.type = raceTypeNamed(lower(element.text("type"))),
                        .direction = headingNamed(lower(element.text("direction"))),
                        .data = element.text("data"),
                        .file = element.text("file"),
                        .icon = element.text("icon"),
                        .cars = element.numbers("cars"),
                        .notavailable = element.numbers("notavailable")};
    element.read("name", race.name);
    element.read("laps", race.laps);
    element.read("rank", race.rank);
    element.read("maxbonus", race.maxbonus);
    element.read("maxmalus", race.maxmalus);
    element.read("inverse", race.inverse);
    element.read("ai", race.ai, 0.5f);
    return race;
}

void readEffect(Element element, fxParameter& effect) {
    element.read("alphaIn", effect.alphaIn);
    element.read("alphaOut", effect.alphaOut);
    element.read("speedAlpha", effect.speedAlpha);
    element.read("scaleIn", effect.scaleIn);
    element.read("scaleOut", effect.scaleOut);
    element.read("speedScale", effect.speedScale);
    // Reset before the read, because the record still holds the previous effect's interval. The
    // flag below is likewise set each time; the six values above are left to be inherited.
    effect.timetocreate = kDefaultEffectInterval;
    element.read("timetocreate", effect.timetocreate);
    effect.useFactorSpeed = element.text("useFactorSpeed") == "true";
}

struct EffectSource {
    const char* element;
    const char* name;
    bool optional = false;
};

// The order matters, since an effect inherits from the last one read before it: moving a row can
// change what its neighbours fall back on.
constexpr EffectSource kEffectSources[] = {
    {"smoke", "Smoke"},
    {"dirty", "Dirty"},
    {"spark", "Spark"},
    {"collide", "Collide"},
    {"oil", "Oil_Splash"},
    {"water", "Water_Splash"},
    {"nitro", "Nitro", true},
    {"smokeengine", "EngineSmoke", true},
    {"explosionengine", "EngineExplode", true},
};

}  // namespace

void readCarConfig(std::string_view xml, Tuning& tuning, std::vector<CarProperties>& cars) {
    const Document document(xml);
    const Element root = document.root();
    if (!root) return;
    readDriving(root, tuning);
    readControls(root, tuning);
    root.child("unlockcars").read("value", tuning.unlockCars, false);
    root.child("unlocktracks").read("value", tuning.unlockTracks, false);
    // Cleared only once there is a root, so a document that does not parse keeps the old cars. One
    // that parses but has no car01 leaves the list empty.
    cars.clear();
    for (const Element element : root.numberedChildren("car")) cars.push_back(readCar(element));
}

void readRaceList(std::string_view xml, std::vector<RaceProperties>& races) {
    const Document document(xml);
    const Element root = document.root();
    if (!root) return;
    races.clear();
    for (const Element element : root.numberedChildren("track")) races.push_back(readRace(element));
}

void readEffects(std::string_view xml, EffectTable& effects) {
    const Document document(xml);
    const Element root = document.root();
    if (!root) return;
    effects.clear();
    fxParameter effect;  // shared, so that each effect inherits what it omits from the one before
    for (const EffectSource& source : kEffectSources) {
        const Element element = root.child(source.element);
        // A required element that is missing still gets an entry: without dirty, Dirty takes
        // Smoke's six values, an interval of 0.3 and no speed factor. A missing optional one gets
        // none, so a lookup by its name finds nothing.
        if (!element && source.optional) continue;
        effect.name = source.name;
        readEffect(element, effect);
        effects.emplace(source.name, effect);
    }
}
