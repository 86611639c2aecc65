#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "frw/message/listener.h"
#include "frw/message/parameters.h"

namespace frw::message {

/// Carries commands between objects that know each other by name only. A message is addressed
/// when it is sent, and delivered by the next `onUpdate`.
class manager {
public:
    static void initialize();
    /// Null unless there is a director.
    static manager* getInstance();
    static void finalize();

    /// A name keeps its first listener.
    void registerListener(std::string_view name, listener* receiver);
    /// Each frees one name. A listener left without a name loses the messages queued for it.
    void unRegisterListener(const listener* receiver);
    void unRegisterListener(std::string_view name);
    /// Null when the name is free.
    listener* findListener(std::string_view name) const;

    /// Queues a copy of the parameters. A message to a name that nobody holds is dropped.
    void sendMessage(std::string_view name, unsigned id, const parameters* params = nullptr);
    /// Delivers in order of sending, including whatever the receivers send meanwhile.
    void onUpdate(float dt);
    /// Drops every message and every registration, also in the middle of a delivery.
    void clear();

private:
    struct tosend {
        listener* receiver;
        parameters params;
        unsigned id;
    };

    using Names = std::map<std::string, listener*, std::less<>>;

    void dropMessagesIfGone(const listener* receiver);

    Names listeners_;
    std::deque<tosend> queue_;
};

/// Sends a message in one line: `send("GAME", GameMessage::LapTime, seconds)`.
template <class Id, class... Values>
void send(std::string_view name, Id id, Values... values) {
    parameters params;
    ((params << values), ...);
    manager::getInstance()->sendMessage(name, static_cast<unsigned>(id), &params);
}

}  // namespace frw::message
