#pragma once

namespace Tovarin::Qor::UI {

/// What the scripts tell the microphone popup.
struct MicphoneNoti {
    static constexpr char GetClipBytes[] = "MicGetClipBytes";
    static constexpr char GetClipString[] = "MicGetClipString";
    static constexpr char StartRecord[] = "MicStartRecord";
    static constexpr char StopRecord[] = "MicStopRecord";
    static constexpr char PlayRecord[] = "MicPlayRecord";
    static constexpr char SetLabel[] = "MicSetLabel";
};

}  // namespace Tovarin::Qor::UI
