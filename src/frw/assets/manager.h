#pragma once

namespace frw::assets {

/// The base of a game's asset set-up. The first one made is the instance for as long as it lives.
class manager {
public:
    manager() {
        if (!instance_) instance_ = this;
    }
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;
    virtual ~manager() {
        if (instance_ == this) instance_ = nullptr;
    }

    static manager* getInstance() { return instance_; }

private:
    static inline manager* instance_ = nullptr;
};

}  // namespace frw::assets
