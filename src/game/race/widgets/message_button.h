#pragma once

#include <functional>
#include <optional>

#include "frw/res/button.h"
#include "game/data/messages.h"
#include "game/data/sounds.h"
#include "game/race/widgets/elements.h"

/// A button in the game's look, which clicks when a finger comes down on it.
class PixelButton : public frw::res::button {
public:
    PixelButton(std::string_view name, std::string_view frame, const Look& look = {},
                std::optional<Sound> click = Sound::Tap);

    /// Gives it a centred label. `scale` is relative to the button's, and a negative `width` means
    /// the button's `size()`.
    void addLabel(std::string_view caption, float scale, Point offset = {}, float width = -1);

protected:
    void sound() override;

private:
    std::optional<Sound> click_;
};

/// A button that sends one message for each completed press.
class MessageButton : public PixelButton {
public:
    template <Message Id>
    MessageButton(std::string_view name, std::string_view frame, Id message, const Look& look = {},
                  std::optional<Sound> click = Sound::Tap)
        : PixelButton(name, frame, look, click), send_([message] { send(message); }) {}

protected:
    void onPressed() override { send_(); }

private:
    std::function<void()> send_;
};
