/*
 * Opens the recorder popup from Lua and checks that it stays empty, rather than failing, when
 * there is nothing to record with. The fixture waits half a second after the popup is asked for,
 * then gives Lua its component as the global mic. One test works on mic directly, the other
 * reaches it through notifications and then closes the popup.
 */
#include <gmock/gmock.h>

#include "popups/Micphone.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"

namespace Bindings {
namespace {

using Testing::Frames;

/// The recorder in a plain popup, on a machine without a microphone.
struct MicphoneSurface : Testing::BoundLuaTest {
    MicphoneSurface() {
        Import({"Tovarin.Qor", "Tovarin.Qor.UI", "Halvane"});
        lua->Run("PopupManager.Instance:ShowMicphone(function() opened = true end)");
        Frames::RunFor(0.5);
        SetGlobal("mic", stage.root->GetComponentInChildren<Tovarin::Qor::UI::Micphone>());
        lua->Run("function Tell(name, body) Facade.Instance:SendNotification(name, body) end");
    }

    // Both members are built before the constructor's body runs, so the templates are in place
    // when ShowMicphone asks for them.
    const Testing::UiStage stage;
    const Testing::BuiltInContent content{Testing::Content{
        {"UI/Popup/MicphonePanel.template.json",
         R"({"children": [{"name": "Panel", "children": [{"name": "Micphone", "components": {"Micphone": {}}}]}]})"},
        {"Built-In/UI/Popup/ToastPanel.template.json",
         R"({"children": [{"name": "Panel", "components": {"ButtonEx": {}},
             "children": [{"name": "Message", "components": {"UiText": {}}}]}]})"},
    }};
};

TEST_F(MicphoneSurface, RecordsNothingWithoutAMicrophone) {
    ExpectResults({
        {"opened, mic.maxRecordTime, mic.sampleRate, mic.length, mic.deviceCount, mic.Volume, mic:GetLength()",
         "true, 10, 8000, 0, 0, 0, 0"},
        {"mic.maxRecordTime, mic.sampleRate = 3, 16000; return mic.maxRecordTime, mic.sampleRate", "3, 16000"},
        {"mic:StartRecord(); mic:StopRecord(); mic:PlayRecord(); return mic.audioSource.isPlaying, mic.length",
         "false, 0"},
    });
    // The length and the volume are read-only, unlike the two settings changed above.
    ExpectErrors({{"mic.length = 1", "cannot be assigned"}, {"mic.Volume = 1", "cannot be assigned"}});
}

TEST_F(MicphoneSurface, AnswersTheScriptsNotifications) {
    lua->Run(R"(
        Tell("MicGetClipString", function(record) length = record:Get("length") end)
        Tell("MicGetClipBytes", function() bytes = true end)
        Tell("MicSetLabel", "Speak now"))");
    Frames::Step();
    // The request for text is answered with a record of length 0; the one for bytes is not
    // answered, so bytes stays nil.
    ExpectResults({{"length, bytes", "0, nil"}});

    lua->Run("PopupManager.Instance:CloseMicphone()");
    Frames::RunFor(0.5);
    ExpectResults({{"mic.isActiveAndEnabled", "false"}});
}

}  // namespace
}  // namespace Bindings
