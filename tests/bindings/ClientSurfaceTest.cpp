/*
 * Checks what the client's own classes offer to Lua: constants, mediator constructors, the
 * application object, calls into scripts and scene loading. Most checks evaluate an expression and
 * compare its text, or expect an error containing a given message. The scene test differs: it
 * starts operations, steps frames until each is done, and relies on the scenes that earlier loads
 * left open.
 */
#include <gmock/gmock.h>

#include "services/constants/BundleConst.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"

namespace Bindings {
namespace {

struct ClientSurface : Testing::BoundLuaTest {
    ClientSurface() {
        Import({"Engine", "Tovarin.Qor", "Tovarin.Qor.UI", "Halvane"});
        SetGlobal("root", stage.root);
        // The script reads root, so the global must be set first. The view is the scene object of
        // the new rect, the form that LuaMediator.New takes.
        lua->Run("view = UiRect.Create('View', root).sceneObject");
    }

    const Testing::UiStage stage{{800, 600}};
};

TEST_F(ClientSurface, GivesConstantsAsNumbersAndFixedTextsAsReadOnlyVariables) {
    // Scripts read this flag as the number 0, not as a boolean. Lua treats 0 as true in a
    // condition, which agrees with the value here.
    EXPECT_TRUE(Tovarin::Qor::BundleConst::IsSdkIncluded);
    ExpectResults({
        {"AppConst.FrameRate, AppConst.GcTime, AppConst.ResourceCacheLifeTime, AppConst.ResourceUnloadTime",
         "60, 120, 90, 60"},
        {"type(AppConst.FrameRate), BundleConst.IsSdkIncluded, type(BundleConst.IsSdkIncluded)", "number, 0, number"},
        {"LuaMediator.Layer, GuideMediator.Layer, NoticeMediator.Layer", "1, 2, 3"},
        {"AppConst.DatabaseName, AppConst.LuaScriptPackName, AppConst.GameSheetsPath",
         "GameDB, LuaScripts, Config/GameSheets.{0}.json"},
        {"LuaMediator.Name, GuideMediator.ViewComponentAsset, NoticeMediator.ViewComponentAsset",
         "LuaMediator, UI/Guide/GuidePanel, UI/Popup/NoticePanel"},
        {"BundleConst.CompanyName, BundleConst.ProductName, BundleConst.BundleId, BundleConst.BundleFlag",
         "Merrow, Brasca, com.ostrel.qor.plumet, plumet"},
        {"#AppConst.ApiSignKey, BundleConst.GameConfigUrl:find('/version/config.{0}.json?{1}', 1, true) ~= nil",
         "16, true"},
        {"type(BundleConst.New()), SoundManager.OneShotAudioName, SoundSource.OnComplete, LuaManager.LuaPath",
         "userdata, One shot audio, OnComplete, Lua/"},
    });
    // Evaluate returns a failure as text that starts with "error: ". The check after the loop
    // shows that the refused assignments changed nothing.
    for (const char* assignment : {"AppConst.FrameRate = 1", "BundleConst.IsSdkIncluded = 1",
                                   "AppConst.DatabaseName = 'x'", "LuaMediator.Layer = 2"})
        EXPECT_THAT(Evaluate(assignment), testing::StartsWith("error: ")) << assignment;
    ExpectResults({{"AppConst.FrameRate, AppConst.DatabaseName, LuaMediator.Layer", "60, GameDB, 1"}});
}

// The second argument decides the form: a scene object becomes ViewObject, a string becomes
// ViewObjectAsset. A number may follow either.
TEST_F(ClientSurface, ChoosesTheFormOfALuaMediatorByItsArguments) {
    ExpectResults({
        {"LuaMediator.New('m', view).ViewObject == view", "true"},
        {"LuaMediator.New('m', 'UI/A').ViewObjectAsset", "UI/A"},
        {"LuaMediator.New('m', 'UI/A', 2).ViewObjectAsset", "UI/A"},
        {"LuaMediator.New('m', view, 3).ViewObject == view", "true"},
        {"LuaMediator.New('', 'UI/A').MediatorName, LuaMediator.New('m', 'UI/A').MediatorName", "LuaMediator, m"},
        {"local m = LuaMediator.New('m', 'UI/A'); m:SetState(ViewState.Hide); return m.state == ViewState.Hide",
         "true"},
        // The client's enumeration offers only what its table lists.
        {"ViewState.IntToEnum(2) == ViewState.Hide, ViewState.Hide.ToInt", "true, nil"},
    });
    // The 5 must be refused although Lua itself converts numbers to strings. The count in the last
    // message includes the object that the colon passes, so SetState() has one argument.
    ExpectErrors({
        {"LuaMediator.New('m')", "invalid arguments to ctor method: Tovarin.Qor.UI.LuaMediator.New"},
        {"LuaMediator.New('m', 5)", "invalid arguments to ctor method: Tovarin.Qor.UI.LuaMediator.New"},
        {"LuaMediator.New('m', view, 'x')", "invalid arguments to ctor method: Tovarin.Qor.UI.LuaMediator.New"},
        {"LuaMediator.New('m', 'UI/A'):SetState()", "no overload for method takes '1' arguments"},
    });
}

// Using rawequal demands the very same Lua value on each read of Instance, not just two that
// compare equal.
TEST_F(ClientSurface, BindsTheApplicationAsALibraryOverItsFacade) {
    ExpectResults({
        {"App.New, type(App.StartUp), rawequal(App.Instance, App.Instance)", "nil, function, true"},
        {"App.Instance:HasCommand('NoSuchNotification'), App.managersInited", "false, false"},
        {"App.GlobalTable = 'Globals'; return App.GlobalTable", "Globals"},
    });
    ExpectErrors({
        {"App.StartUp()", "no overload for method takes '0' arguments"},
        {"App.StartUp(Data.New())", "bad argument #1"},
        {"App.Instance = nil", "Instance"},
    });
}

// The third argument has to be there and cannot be a number; both calls fail before any script is
// looked up by name.
TEST_F(ClientSurface, TestsTheNamesAndFlagOfACallIntoTheScripts) {
    ExpectErrors({
        {"LuaManager.Instance:CallFunction('M', 'f', 5)",
         "invalid arguments to method: Tovarin.Qor.LuaManager.CallFunction"},
        {"LuaManager.Instance:CallFunction('M', 'f')",
         "invalid arguments to method: Tovarin.Qor.LuaManager.CallFunction"},
    });
}

using SceneSurface = Testing::BoundLuaTest;

TEST_F(SceneSurface, LoadsASceneInEachModeAndTakesNilForTheFirst) {
    const std::string scene = R"({"objects": [{"name": "Root", "children": [{"name": "Stage"}]}]})";
    const Testing::BuiltInContent content({{"A.scene.json", scene}, {"B.scene.json", scene}, {"C.scene.json", scene}});
    // Open lists the loaded scenes in the fixed order A, B, C, whatever order they were loaded in.
    lua->Run(R"(
        SceneUtils, Mode = Tovarin.Qor.SceneUtils, Engine.Scene.Mode
        function Open()
            local open = {}
            for _, name in ipairs({"A", "B", "C"}) do
                if SceneUtils.GetScene("Scenes/" .. name) then table.insert(open, name) end
            end
            return table.concat(open, " ")
        end)");
    // The operation is kept in a Lua global so that Evaluate can poll it after each frame. The
    // result is the list of open scenes once it is done.
    const auto load = [&](const std::string& call) {
        SetGlobal("load", lua->Run("return " + call));
        EXPECT_TRUE(Testing::Frames::RunUntil([&] { return Evaluate("load.isDone") == "true"; })) << call;
        return Evaluate("Open()");
    };
    // The order matters. Single leaves A alone, Additive adds B, and nil acts as Single, so C
    // replaces both. IntToEnum(1) is Additive, and the short name 'A' is enough, giving "A C".
    // Asking for C once more, while it is open, returns nil instead of an operation.
    EXPECT_EQ(load("SceneUtils.LoadSceneAsync('Scenes/A', Mode.Single)"), "A");
    EXPECT_EQ(load("SceneUtils.LoadSceneAsync('Scenes/B', Mode.Additive)"), "A B");
    EXPECT_EQ(load("SceneUtils.LoadSceneAsync('Scenes/C', nil)"), "C");
    EXPECT_EQ(load("SceneUtils.LoadSceneAsync('A', Mode.IntToEnum(1))"), "A C");
    ExpectResults(
        {{"SceneUtils.LoadSceneAsync('Scenes/C', Mode.Single), Mode.Single, Mode.Additive", "nil, Single, Additive"}});
}

}  // namespace
}  // namespace Bindings
