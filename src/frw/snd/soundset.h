#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "soundkit/channel.h"
#include "soundkit/sound.h"

namespace frw::snd {

class manager;

/// Where a sound plays. A set of any other kind never plays: only its path is kept, to be named
/// in the error that playing it logs.
enum class type { Music = 1, Sfx = 2 };

/// How a set is loaded.
enum class flag : unsigned {
    None = 0,
    /// Loaded as soon as it is registered, rather than when first played.
    LoadAtOnce = 1,
    /// May take the place of a set registered earlier under the same id, which otherwise stays.
    MayReplace = 2,
};

constexpr flag operator|(flag a, flag b) {
    return static_cast<flag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool has(flag flags, flag wanted) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(wanted)) != 0;
}

/// One row of a sound table. The manager refers to the rows it is given, so a table must stay
/// where it is while they are registered; a row that goes away leaves the manager of itself.
class soundset {
public:
    /// The path is relative to the sounds' own folder, such as "Sfx/Menu/Back.ogg".
    soundset(unsigned id, std::string_view path, type kind, bool loop, flag flags = flag::None);
    virtual ~soundset();
    soundset(const soundset&) = delete;
    soundset& operator=(const soundset&) = delete;

    unsigned id() const { return id_; }
    /// The path as it was given, with a '/' in front.
    const std::string& path() const { return path_; }
    type kind() const { return kind_; }
    bool loops() const { return loop_; }
    flag flags() const { return flags_; }
    bool mayReplace() const { return has(flags_, flag::MayReplace); }
    bool loadsAtOnce() const { return has(flags_, flag::LoadAtOnce); }

    /// Null until the sound is loaded.
    const soundkit::Sound* kitSound() const { return loaded_ ? loaded_->sound.get() : nullptr; }
    /// The playback started last, unless something has stopped it since. It may have ended on
    /// its own.
    const soundkit::Channel* kitChannel() const {
        return loaded_ && loaded_->channel ? &*loaded_->channel : nullptr;
    }

private:
    friend class manager;

    struct Loaded {
        std::unique_ptr<soundkit::Sound> sound;
        std::optional<soundkit::Channel> channel;
    };

    unsigned id_;
    std::string path_;
    type kind_;
    bool loop_;
    flag flags_;
    std::unique_ptr<Loaded> loaded_;
};

}  // namespace frw::snd
