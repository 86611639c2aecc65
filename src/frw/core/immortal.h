#pragma once

namespace frw {

/// A static that is never destroyed, and so can still be used by the destructors of other statics.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

}  // namespace frw
