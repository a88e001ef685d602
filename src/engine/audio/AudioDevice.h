#pragma once

#include <cstdint>

namespace Engine {

/// Connects the game to the machine's loudspeakers and microphones while it lives. Without one, or on a machine that
/// has none, the game runs silent. There is at most one at a time.
class AudioDevice {
public:
    static constexpr int Frequency = 44'100;

    /// Logs a warning when there is nothing to play on.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The machine's sound system answers, though it may have only a microphone.
    static bool IsConnected() { return _isConnected; }
    static bool HasOutput() { return _output != 0; }

private:
    static inline bool _isConnected = false;
    static inline std::uint32_t _output = 0;
};

}  // namespace Engine
