#pragma once

namespace frw::time {

/// The frame clock. The director writes it, and everyone may read it.
struct manager {
    manager() = delete;

    /// Seconds since the director started.
    static inline float _time = 0;
    /// The length of the current frame, in seconds.
    static inline float _dtime = 0;
};

}  // namespace frw::time
