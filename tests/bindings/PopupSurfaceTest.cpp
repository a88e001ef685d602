/*
 * Opens the sample game's popups from Lua, touches them as a player would and checks both the text
 * on screen and the callbacks. Scripts add to the global heard when they are called back, so its
 * content shows which callbacks ran and in what order. Popups need time to open and close, so the
 * two lookup helpers run frames first and then search the stage by name. A wait of 0 is for a
 * popup that is already open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bindings/Unit.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/ui/text/UiText.h"
#include "support/BoundLuaTest.h"
#include "support/Hands.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"

namespace Bindings {
namespace {

using Testing::Frames, Testing::Hands;

/// The sample game's popups, opened by scripts.
struct PopupSurface : Testing::BoundLuaTest {
    // The sample's content has to be open before a popup is asked for, and root has to be a Lua
    // global before the script below adds a RayCaster to it.
    PopupSurface() {
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
        Import({"Engine", "Engine.UI", "Engine.Pointer", "Tovarin.Qor", "Tovarin.Qor.UI", "Halvane"});
        SetGlobal("root", stage.root);
        lua->Run(R"(
            -- A button of 100 units with its lower left corner there.
            function AddButton(x, y)
                local rect = UiRect.Create("item", root)
                rect.anchorMin, rect.anchorMax, rect.pivot = Vector2.New(0, 0), Vector2.New(0, 0), Vector2.New(0, 0)
                rect.anchoredPosition, rect.sizeDelta = Vector2.New(x, y), Vector2.New(100, 100)
                rect.sceneObject:AddComponent(UiImage)
                return rect.sceneObject:AddComponent(ButtonEx)
            end
            root:AddComponent(RayCaster)
            popups, heard = PopupManager.Instance, "")");
    }

    /// The text of the first label of that name on screen after a while, or "nothing".
    std::string TextAfter(double seconds, std::string_view name) const {
        // The named rect may be the label itself or a parent of it, as with MenuItem. It must hold
        // a label somewhere, since the result is used without a check. The answer "nothing" is how
        // the tests see that a popup has closed.
        Frames::RunFor(seconds);
        for (const auto& rect : stage.root->GetComponentsInChildren<UiRect>())
            if (rect->GetName() == name) return rect->GetSceneObject().GetComponentInChildren<UiText>()->GetText();
        return "nothing";
    }

    Vector2 CenterAfter(double seconds, std::string_view name) const {
        Frames::RunFor(seconds);
        for (const auto& rect : stage.root->GetComponentsInChildren<UiRect>())
            if (rect->GetName() == name) return rect->GetScreenBounds().Center();
        // The failure is recorded but the test goes on, so a tap at the returned point may cause
        // further failures; look at the first one.
        ADD_FAILURE() << "no " << name;
        return {};
    }

    Testing::TempFolder folder;
    const Testing::UiStage stage{{1280, 720}};
};

TEST_F(PopupSurface, ATooltipRegisteredByAScriptOpensWhilePressedWithItsDefaults) {
    lua->Run("stat = AddButton(100, 300); TooltipManager.Instance:Register(stat, 'Pace')");
    Frames::Step();
    // The button spans 100 to 200 and 300 to 400, so this is its centre.
    Hands::Touch({150, 350});
    EXPECT_EQ(TextAfter(0.5, "Message"), "Pace");
    Hands::Lift({150, 350});
    EXPECT_EQ(TextAfter(0.5, "Message"), "nothing");

    // The same press must now show nothing, which proves that Remove undid the registration.
    lua->Run("TooltipManager.Instance:Remove(stat); TooltipManager.Instance:Close()");
    Hands::Touch({150, 350});
    EXPECT_EQ(TextAfter(0.5, "Message"), "nothing");
    ExpectResults(
        {{"TooltipManager.New() ~= TooltipManager.Instance, TooltipManager.Instance.facade ~= nil", "true, true"}});
    ExpectErrors({{"TooltipManager.Instance:Register(root, 'Pace')", "Engine.IEventReceiver expected"}});
}

TEST_F(PopupSurface, ScriptsPickANumberAndChooseFromAMenu) {
    lua->Run("popups:ShowNumberSelector(function(number) heard = heard .. number .. ';' end, 5)");
    // The selector starts at 5, so one tap on BtnAdd makes the confirmed number 6.
    Hands::Tap(CenterAfter(0.5, "BtnAdd"));
    Hands::Tap(CenterAfter(0, "BtnConfirm"));
    ExpectResults({{"heard", "6;"}});

    lua->Run(R"(
        player = AddButton(1000, 500)
        local sell = Data.New()
        sell:Set("text", "Sell")
        sell:Set("callback", function() heard = heard .. "sold;" end)
        popups:ShowMenu(player.sceneObject, {sell}))");
    EXPECT_EQ(TextAfter(0.5, "MenuItem"), "Sell");
    Hands::Tap(CenterAfter(0, "MenuItem"));
    ExpectResults({{"heard", "6;sold;"}});
    // Nothing closes the menu here but the choice itself.
    EXPECT_EQ(TextAfter(0.5, "MenuItem"), "nothing");
    ExpectErrors({{"popups:ShowMenu(player.sceneObject)", "invalid arguments to method"}});
}

TEST_F(PopupSurface, TheNoticeIsShownByItsStaticsAndTunedByItsSettings) {
    ExpectResults({
        {"NoticeMediator.Name, NoticeMediator.ViewComponentAsset, NoticeMediator.Layer",
         "NoticeMediator, "
         "UI/Popup/NoticePanel, 3"},
        {"NoticeMediator.maxMessageCount, NoticeMediator.showDelay, NoticeMediator.messageSpacing", "5, 0.5, 15"},
        {"NoticeMediator.scrollSpeed, NoticeMediator.closeCd", "120, 120"},
        {"NoticeMediator.New('Notice', 'UI/Popup/NoticePanel'):ListNotifications()[0]", "SetNoticeData"},
    });
    // The shorter delay lets both notices appear within the half second waited below. They share
    // one label with the newer first, and a spacing of 1 leaves a single space between them.
    lua->Run("NoticeMediator.messageSpacing, NoticeMediator.showDelay = 1, 0.2; NoticeMediator.Show('Derby')");
    lua->Run("popups:ShowNotice('Cup draw')");
    EXPECT_EQ(TextAfter(0.5, "Message"), "Cup draw Derby");
    lua->Run("NoticeMediator.CloseByUser()");
    EXPECT_EQ(TextAfter(0.5, "Message"), "nothing");
    // The full second outlasts the delay, so a notice still waiting to be shown would be caught.
    lua->Run("popups:ShowNotice('Final'); popups:CloseNotice()");
    EXPECT_EQ(TextAfter(1, "Message"), "nothing");
    ExpectErrors({{"NoticeMediator.Layer = 2", "Layer"}});
}

TEST_F(PopupSurface, AScriptFillsAnOpenPopupAnewAndItsButtonsCallTheScriptsFunctions) {
    struct Case {
        const char *show, *notification, *key, *button, *close;
    };
    // Each row names what opens the popup, the notification that refills it, the record's key for
    // the callback, the button that triggers it and what closes it.
    for (const auto& [show, notification, key, button, close] :
         {Case{"ShowAlert('Friendly', 'On Sunday')", "SetAlertData", "onCloseAction", "BtnClose", "CloseAlert"},
          {"ShowConfirm('Friendly', 'On Sunday')", "SetConfirmData", "onConfirmAction", "BtnConfirm", "CloseConfirm"},
          {"ShowToast('On Sunday')", "SetToastData", "onClickAction", "Panel", "CloseToast"}}) {
        lua->Run(fmt::format("popups:{}", show));
        EXPECT_EQ(TextAfter(1, "Message"), "On Sunday") << notification;
        // The notification's name is filled in twice: as the text the callback adds to heard and
        // as the message that carries the record.
        lua->Run(fmt::format(R"(
            local data = Data.New()
            data:Set("message", "Derby at eight")
            data:Set("closeDelay", 10)
            data:Set("{}", function() heard = heard .. "{};" end)
            Facade.Instance:SendNotification("{}", data))",
                             key, notification, notification));
        // With no frames run in between, the new text must be in place as soon as the notification
        // has been sent.
        EXPECT_EQ(TextAfter(0, "Message"), "Derby at eight") << notification;
        Hands::Tap(CenterAfter(0, button));
        lua->Run(fmt::format("popups:{}()", close));
        EXPECT_EQ(TextAfter(0.5, "Message"), "nothing") << notification;
    }
    ExpectResults({{"heard", "SetAlertData;SetConfirmData;SetToastData;"}});
}

TEST_F(PopupSurface, ARecordsCallbackMayBeMadeByAnyConstructorOfItsSignatureAndAnythingElseIsNamed) {
    struct Case {
        const char *show, *notification, *key, *button, *close;
    };
    // ShowConfirm comes twice because its two buttons read different keys.
    const Case popups[] = {
        {"ShowAlert('Friendly', 'On Sunday')", "SetAlertData", "onCloseAction", "BtnClose", "CloseAlert"},
        {"ShowConfirm('Friendly', 'On Sunday')", "SetConfirmData", "onConfirmAction", "BtnConfirm", "CloseConfirm"},
        {"ShowConfirm('Friendly', 'On Sunday')", "SetConfirmData", "onCloseAction", "BtnCancel", "CloseConfirm"},
        {"ShowToast('On Sunday')", "SetToastData", "onClickAction", "Panel", "CloseToast"}};
    // The empty maker leaves a plain Lua function in parentheses; the others wrap it in a delegate
    // type. With four popups that makes 16 rounds.
    const char* const makers[] = {"", "Engine.Events.Action", "System.Action", "Tweening.Motion.Callback"};
    for (const auto& [show, notification, key, button, close] : popups) {
        for (const std::string_view maker : makers) {
            // Clearing heard keeps a call from the round before from passing for this one.
            lua->Run(fmt::format("heard = ''; popups:{}", show));
            Frames::RunFor(1);
            lua->Run(fmt::format(R"(
                local data = Data.New()
                data:Set("closeDelay", 10)
                data:Set("{}", {}(function() heard = "called" end))
                Facade.Instance:SendNotification("{}", data))",
                                 key, maker, notification));
            Hands::Tap(CenterAfter(0, button));
            EXPECT_EQ(lua->Run("return heard").ToString(), "called") << key << " of " << notification << " " << maker;
            // The popup is closed and given a second to go away, so that the next round's search
            // by name can't find its button.
            lua->Run(fmt::format("popups:{}()", close));
            Frames::RunFor(1);
        }
    }

    // The menu's items are read the same way.
    lua->Run(R"(
        heard = ""
        local sell = Data.New()
        sell:Set("text", "Sell")
        sell:Set("callback", System.Action(function() heard = heard .. "sold;" end))
        popups:ShowMenu(AddButton(1000, 500).sceneObject, {sell}))");
    Hands::Tap(CenterAfter(0.5, "MenuItem"));
    ExpectResults({{"heard", "sold;"}});

    // A value that is no callback at all is named once, though two buttons take it.
    lua->Run("popups:ShowAlert('Friendly', 'On Sunday')");
    Frames::RunFor(1);
    // The capture starts once the alert is open, so that only warnings from the record below are
    // counted.
    const Testing::LogCapture log;
    lua->Run(R"(
        local data = Data.New()
        data:Set("onCloseAction", 42)
        Facade.Instance:SendNotification("SetAlertData", data))");
    // ElementsAre with one matcher demands exactly one warning, so a second one for the other
    // button would fail.
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                testing::ElementsAre(testing::HasSubstr("\"onCloseAction\" holds 42")));
}

}  // namespace
}  // namespace Bindings
