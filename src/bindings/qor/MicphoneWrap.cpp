#include "bindings/Unit.h"
#include "popups/Micphone.h"

namespace Bindings {

using Tovarin::Qor::UI::Micphone;

BRASCA_UNIT(Tovarin_Qor_UI_MicphoneWrap) {
    lua.Class<Micphone, BaseMono>("Micphone")
        .Method("GetLength", &Micphone::GetLength)
        .Method("StartRecord", &Micphone::StartRecord)
        .Method("StopRecord", &Micphone::StopRecord)
        .Method("PlayRecord", &Micphone::PlayRecord)
        .Field("maxRecordTime", &Micphone::maxRecordTime)
        .Field("sampleRate", &Micphone::sampleRate)
        .Property("length", &Micphone::length)
        .Property("deviceCount", &Micphone::GetDeviceCount)
        .Property("Volume", &Micphone::GetVolume)
        .Property("audioSource", &Micphone::GetAudioSource);
}

}  // namespace Bindings
