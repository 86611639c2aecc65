#pragma once

#include <memory>

namespace soundkit {

class Mixer;

/// Drives a mixer in real time, on a thread of its own, for as long as it exists.
class Device {
public:
    virtual ~Device() = default;
};

/// The system's audio output or, where that cannot be opened, a silent stand-in.
std::unique_ptr<Device> openDevice(Mixer& mixer);

}  // namespace soundkit
