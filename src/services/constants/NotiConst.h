#pragma once

namespace Tovarin::Qor {

/// The notifications of the game's shell.
struct NotiConst {
    static constexpr char StartUp[] = "StartUp";
    static constexpr char LoginEntrance[] = "LoginEntrance";
    static constexpr char ReceiveNativeMessage[] = "ReceiveNativeMessage";
    static constexpr char SendNativeMessage[] = "SendNativeMessage";
    static constexpr char PickServer[] = "PickServer";
    static constexpr char AnnounceRequest[] = "AnnounceRequest";
    static constexpr char AnnounceResponse[] = "AnnounceResponse";
    static constexpr char EnterServer[] = "EnterServer";
    static constexpr char EnterGame[] = "EnterGame";
    static constexpr char QuitGame[] = "QuitGame";
    static constexpr char OnAppPauseResume[] = "OnAppPauseResume";
    static constexpr char OnConnect[] = "OnConnect";
    static constexpr char OnReconnect[] = "OnReconnect";
    static constexpr char OnDisconnect[] = "OnDisconnect";
    static constexpr char ReceiveData[] = "ReceiveData";
    static constexpr char OnShowGuide[] = "OnShowGuide";
    static constexpr char OnShowStory[] = "OnShowStory";
    static constexpr char OnCompleteMission[] = "OnCompleteMission";
    static constexpr char OnStageDisable[] = "OnStageDisable";
    static constexpr char OnStageEnable[] = "OnStageEnable";
    static constexpr char Test[] = "Test";
    static constexpr char OnDataUpdate[] = "OnDataUpdate";
};

}  // namespace Tovarin::Qor
