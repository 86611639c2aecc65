/*
 * Builds the standings as a popup whose rows slide into place one after another, then turns its
 * button messages into game messages. The popup's constructor makes the rows; each row pushes its
 * own labels and face into the popup and keeps them level with itself as it moves. Restart and
 * menu both leave through onMessage(), which first disables the buttons and stops the music.
 */
#include "game/screens/race/end_arrived_grid.h"

#include "frw/text/manager.h"
#include "game/race/car/base_car.h"

namespace {

constexpr unsigned kStandingsTitle = 11;
constexpr int kLeastRows = 10;
constexpr float kFirstRow = 80;
constexpr float kRowSpacing = 35;
constexpr Point kRowsEnterFrom{160, 600};
constexpr float kRowDelay = 0.1f;
constexpr float kButtonScale = 3.2f;
constexpr Rgb8 kYellow{255, 255, 0};

// Index 0 lies at y 80 and index 9 at 80 + 35 * 9 = 395.
Point rowPlace(int index) {
    return {160, kFirstRow + kRowSpacing * static_cast<float>(index)};
}

}  // namespace

ArrivedGrid::ArrivedGrid(frw::res::menuPopup& popup, const BaseCar* car, int number)
    : quad("GRID RANK", engine::kBlack, Rect{{}, {320, 20}}), row_(number) {
    centred = true;
    priority(static_cast<int>(kPriorityLow));
    alphaFactor = 0.5f;
    alpha(1);
    const bool players = car && car->playerDriven;
    const Look label{.scale = 2,
                     .colour = players ? std::optional(kYellow) : std::nullopt,
                     .stretched = true,
                     .align = Align::Left};
    number_ = pixelLabel("", label);
    number_->text("%d.", number);
    name_ = pixelLabel(car ? car->carProperties.name : "", label);
    if (car) icon_ = pixelSprite(car->carProperties.iconPilot, {.scale = 3.6f, .stretched = true});

    popup.push(this);
    if (icon_) popup.push(icon_.get());
    popup.push(number_.get());
    popup.push(name_.get());
    // Comes last because it also places the labels and the face, which must exist by now.
    position(kRowsEnterFrom);
}

void ArrivedGrid::position(Point point) {
    quad::position(point);
    placeMembers();
}

// The members are placed after the base update, so they follow whatever position the row has by
// then.
void ArrivedGrid::update(float dt) {
    quad::update(dt);
    placeMembers();
}

void ArrivedGrid::placeMembers() {
    // A move made before the labels exist has nothing to carry along.
    if (!number_) return;
    const float y = quad::position().y;
    number_->position(10, y);
    name_->position(130, y);
    // Neighbouring faces are staggered: place 1 puts its face at x 60, place 2 at x 90.
    if (icon_) icon_->position(row_ % 2 == 1 ? 60 : 90, y);
}

EndArrivedGrid::EndArrivedGrid(const std::vector<Ref<BaseCar>>& cars)
    : menuPopup("End arrived grid"),
      registration_(listenerName(EndGridMessage{}), *this),
      buttons_(kButtonScale) {
    band_ = colourQuad("black band end race", {320, 50},
                       {.in = this, .at = {160, 30}, .priority = kPriorityLow, .stretched = true});
    band_->alphaFactor = 0.5f;
    band_->alpha(1);
    title_ = pixelLabel(frw::text::get(kStandingsTitle),
                        {.in = this, .at = {160, 30}, .stretched = true});

    // Six cars give ten rows, the last four empty, while twelve cars give twelve rows. A null
    // entry in the list makes an empty row too.
    for (int index = 0; index < std::max(kLeastRows, static_cast<int>(cars.size())); ++index) {
        const bool filled = index < std::ssize(cars);
        const auto& row = rows_.emplace_back(
            make<ArrivedGrid>(*this, filled ? cars[size_t(index)].get() : nullptr, index + 1));
        // The empty rows slide in after the others, on the same beat.
        const float delay = static_cast<float>(index) * kRowDelay;
        row->tweenPosition(kRowsEnterFrom, rowPlace(index), 1, kOnce, {}, /*bySin=*/true, delay);
    }
    push(buttons_.restart.get());
    push(buttons_.menu.get());
    play(Sound::Standings);
}

void EndArrivedGrid::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    switch (EndGridMessage{id}) {
        case EndGridMessage::Restart:
        case EndGridMessage::Menu:
            // Disabled before anything is sent, so that a second tap does not ask for another
            // change of scene.
            buttons_.disable();
            stop(Sound::Standings);
            return send(EndGridMessage{id} == EndGridMessage::Restart ? GameMessage::Restart
                                                                      : GameMessage::RaceOver);
        // Sharing leaves the buttons enabled and the music playing, since the popup stays in use.
        case EndGridMessage::Share: postRaceToSocialNetwork(); return;
    }
}
