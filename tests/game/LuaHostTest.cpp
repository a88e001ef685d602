/*
 * Runs LuaManager against scripts that are published as a bundle and loaded the way a game would
 * load them. A test publishes its scripts, waits for Initialize to report that Main has run, and
 * then asks the Lua state for values. The panel tests queue panels from within Main and read back
 * a story that the script functions write. The remaining tests cover failures while starting,
 * formulas, the debugger's address, the socket libraries and the handler for links in texts.
 */
#include <gmock/gmock.h>

#include "bindings/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/system/Application.h"
#include "engine/text/Strings.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/data/Data.h"
#include "game/lua/LuaManager.h"
#include "game/startup/StartUpCommand.h"
#include "services/constants/LuaConst.h"
#include "services/constants/NotiConst.h"
#include "support/LogCapture.h"
#include "support/Published.h"
#include "support/UiStage.h"
#include "widgets/text/LinkImageText.h"

namespace Tovarin::Qor {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::Optional, testing::StartsWith;
using Testing::Frames, Testing::LogCapture;

struct LuaHost : Published {
    // Comes before Initialize, which runs this binder to register the classes. A test that sets
    // another binder does so after this.
    LuaHost() { LuaManager::SetBinder(Bindings::LuaBinder::Bind); }

    // Runs ahead of the base's destructor, so the loop ends while the published content is still
    // there.
    ~LuaHost() override { Engine::FrameLoop::ShutDown(); }

    /// Scripts go by their paths below "Lua/".
    void PublishScripts(const Testing::Content& scripts) {
        Testing::Content files;
        for (const auto& [path, code] : scripts) {
            files["Lua/" + path + ".bytes"] = code;
            // The list of remote files is keyed by the path in lower case, without the ".bytes"
            // that the file in the bundle carries.
            remote.Update(Engine::ToLower("Lua/" + path), {.assetBundlePath = "luascripts.grebund"});
        }
        Publish("luascripts", files);
        Start();
    }

    void Run(const Testing::Content& scripts = {{"Main.lua", "function Main() end"}}) {
        PublishScripts(scripts);
        // Returns once done is called, so a script without a Main would leave this waiting; tests
        // of failures call Initialize themselves.
        Await([&](const Action& done) { host.Initialize(done); });
    }

    // Answers come back as text. To test for nil, the expression is wrapped in tostring.
    std::string Ask(const std::string& expression) { return host.RunCode("return " + expression).ToString(); }

    LuaManager& host = *LuaManager::Instance();
};

TEST_F(LuaHost, RunsEveryScriptOnceBeforeMainAndAgainInTheSameState) {
    // Main itself reads runs, so a first value of 1 shows that the other script had run before it.
    Run({{"Main.lua", "function Main() seen = (seen or '') .. runs end"}, {"UI/Late.lua", "runs = (runs or 0) + 1"}});
    // The path differs in case and starts with the folder, but it is the same script and must not
    // run again.
    host.Require("LUA/ui/late.lua");
    EXPECT_EQ(Ask("seen .. ':' .. runs"), "1:1");

    resources.ClearCache();
    // The second round runs both scripts once more. As the globals are kept, runs becomes 2 and
    // seen grows from "1" to "12"; a fresh state would give "1".
    Await([&](const Action& done) { host.Initialize(done); });
    EXPECT_EQ(Ask("seen"), "12");
}

TEST_F(LuaHost, ACallForAResultHandsOverOneArrayAndPassesOverAMissingFunction) {
    // The function gets its arguments as one array that counts from 0, and swaps the two.
    Run({{"Main.lua", "function Main() end; Club = {}; function Club.Pair(args) return {args[1], args[0]} end"}});
    EXPECT_THAT(host.CallFunction("Club", "Pair", true, {1, "x"}), Optional(ElementsAre(Value("x"), Value(1.0))));
    // A missing function gives no result at all, which is different from an empty one.
    EXPECT_EQ(host.CallFunction("Club", "Missing", true), std::nullopt);
    EXPECT_FALSE(host.HasFunction("Missing", "Pair"));
    // The same call from a script: its result is an array that counts from 0 too, so index 0 holds
    // "b".
    EXPECT_EQ(Ask("Tovarin.Qor.LuaManager.Instance:CallFunction('Club', 'Pair', true, 'a', 'b')[0]"), "b");
}

TEST_F(LuaHost, AFormulaTakesFieldsAsValuesAndNeverAsCode) {
    Run();
    // The name holds a piece of Lua that would set a global if it were pasted into the formula.
    const auto record =
        Data::Of({{"level", 4}, {"rate", "1.5"}, {"isHome", true}, {"name", "0; wasRun = true; x = 0"}});
    // The first case is 4 * 1.5 + 4 = 10, with the rate given as text. A missing field counts as
    // 0, a flag keeps its truth value, and the name stays a string of 23 characters.
    const std::pair<const char*, float> cases[] = {
        {"#{level} * #{rate} + #{level}", 10},
        {"#{absent} + 1", 1},
        {"#{isHome} and 3 or 0", 3},
        {"string.len(#{name})", 23},
    };
    for (const auto& [formula, result] : cases) EXPECT_EQ(host.CountFormula(formula, record), result) << formula;
    EXPECT_EQ(Ask("tostring(wasRun)"), "nil");
}

TEST_F(LuaHost, TheDebuggersAddressIsSetAsItStands) {
    Run();
    LuaConst::zbsDir = folder.GetPath();
    // The quotes would end a string literal and let the rest run, if the address were put into
    // code.
    const std::string address = "'; wasRun = true; x = '";
    host.OpenZbsDebugger(address);
    EXPECT_EQ(Ask("DebugServerIp"), address);
    EXPECT_EQ(Ask("tostring(wasRun)"), "nil");

    // Without an address the name of this machine is used.
    host.OpenZbsDebugger();
    EXPECT_EQ(Ask("DebugServerIp"), LuaManager::LocalMachineName());
    EXPECT_NE(LuaManager::LocalMachineName(), "");
}

TEST_F(LuaHost, OpensTheSocketAndMimeCoresWithItsOwnOpeners) {
    // Has to be set before the scripts start, as the libraries are opened along with the state.
    LuaConst::openLuaSocket = true;
    Run();
    EXPECT_EQ(Ask("type(require('socket.core').gettime) .. ' ' .. type(require('mime.core').b64)"),
              "function function");
    LuaManager::GetMainState()->Protect([](Engine::LuaStack& stack) {
        for (const auto open : {LuaManager::LuaOpen_Socket_Core, LuaManager::LuaOpen_Mime_Core}) {
            // By Lua's convention the return value is the number of results, here the one module
            // table left on top of the stack.
            EXPECT_EQ(open(stack.GetHandle()), 1);
            EXPECT_EQ(stack.KindAt(-1), Engine::LuaStack::Kind::Table);
        }
    });
}

TEST_F(LuaHost, SaysThatMainIsMissing) {
    // The script loads without an error, but it defines Mian. The manager finds that Main is
    // absent when it comes to call it.
    PublishScripts({{"Main.lua", "function Mian() end"}});
    const LogCapture log;
    host.Initialize([] { ADD_FAILURE() << "reported as started"; });
    ASSERT_TRUE(Frames::Await([&] { return !log.Errors().empty(); }));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no function Main")));
}

TEST_F(LuaHost, SaysWhyTheRegistrationFailed) {
    // Fails one frame after Initialize has returned, so there is no caller left to catch the error
    // and it has to reach the log.
    LuaManager::SetBinder([](Ref<Engine::LuaState>, Action) -> Routine {
        co_await EndOfFrame();
        throw Error("two classes of one name");
    });
    const LogCapture log;
    host.Initialize([] { ADD_FAILURE() << "reported as started"; });
    Frames::Step(2);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("two classes of one name")));
    // A failed registration must not leave the host marked as ready.
    EXPECT_FALSE(host.IsInited());
}

TEST_F(LuaHost, OpensQueuedPanelsInTurnAndGoesBackToTheOneBelow) {
    const Testing::BuiltInContent templates({{"Built-In/Home.template.json", R"({"components": {"UiRect": {}}})"},
                                             {"Built-In/Squad.template.json", R"({"components": {"UiRect": {}}})"}});
    SceneObject::Create("UICanvas")->AddComponent<Engine::Canvas>();
    // The last part of a panel's path names the global table whose Start and OnDestroy are called.
    // Both panels are requested in one go, so the second waits for the first, and its callback
    // runs after its own Start.
    Run({{"Main.lua", R"lua(
        host, story = Tovarin.Qor.LuaManager.Instance, ""
        for _, name in ipairs{"Home", "Squad"} do
            _G[name] = {}
            for _, step in ipairs{"Start", "OnDestroy"} do
                _G[name][step] = function() story = story .. name .. "." .. step .. " " end
            end
        end
        function Main()
            host:OpenPanel("Built-In/Home", true)
            host:OpenPanel("Built-In/Squad", true, function() story = story .. "opened" end)
        end)lua"}});
    Frames::RunFor(1);
    EXPECT_EQ(Ask("story"), "Home.Start Squad.Start opened");
    EXPECT_EQ(Ask("host:GetLastPanel()"), "Built-In/Squad");

    // The story is emptied first, so that it tells just what going back causes.
    host.RunCode("story = ''; host:BackPanel()");
    Frames::RunFor(1);
    // What comes after the end of Squad is left open here.
    EXPECT_THAT(Ask("story"), StartsWith("Squad.OnDestroy"));
    // Home is on top again, known by its mediator's name, which puts a prefix before the path.
    EXPECT_EQ(Ask("Halvane.UIManager.Instance:PeekMonopoly()"), "LuaMediator@Built-In/Home");
}

TEST_F(LuaHost, ALaterRequestForTheSameParentTakesThePlaceOfTheWaitingOneAndAnUnknownParentDropsIt) {
    const Testing::BuiltInContent templates({{"Built-In/Home.template.json", R"({"components": {"UiRect": {}}})"},
                                             {"Built-In/Squad.template.json", R"({"components": {"UiRect": {}}})"},
                                             {"Built-In/Shop.template.json", R"({"components": {"UiRect": {}}})"}});
    SceneObject::Create("UICanvas")->AddComponent<Engine::Canvas>();
    // Three sub-panels are asked for while Home is not open yet. Squad and Shop wait for the same
    // parent, so Shop takes the place. The last one names a parent that does not exist.
    Run({{"Main.lua", R"lua(
        host, story = Tovarin.Qor.LuaManager.Instance, ""
        local function Note(word) return function() story = story .. word .. " " end end
        for _, name in ipairs{"Home", "Squad", "Shop"} do _G[name] = {Start = Note(name)} end
        function Main()
            host:OpenPanel("Built-In/Home", true)
            host:OpenSubPanel("Built-In/Squad", "Built-In/Home", Note("first"))
            host:OpenSubPanel("Built-In/Shop", "Built-In/Home", Note("second"))
            host:OpenSubPanel("Built-In/Squad", "LuaMediator@Built-In/Absent", Note("dropped"))
        end)lua"}});
    Frames::RunFor(2);
    // Squad is not started, yet its callback still runs, ahead of the one for Shop. The request
    // with the unknown parent leaves no trace.
    EXPECT_EQ(Ask("story"), "Home Shop first second ");
    EXPECT_EQ(Ask("host:GetLastPanel()"), "Built-In/Shop");
    // The parent is given by its mediator's name here and by its plain path in the next check.
    EXPECT_EQ(Ask("host:GetParent('Built-In/Shop')"), "LuaMediator@Built-In/Home");
    EXPECT_EQ(Ask("host:GetLastParentPanel()"), "Built-In/Home");
    // Home has no parent of its own, so one step further up there is nothing.
    EXPECT_EQ(Ask("tostring(host:GetLastParentPanel(1))"), "nil");
}

TEST_F(LuaHost, TheStartUpInstallsALinkHandlerThatRunsLuaLinksAndOpensWebLinks) {
    using UI::LinkImageText;
    const Testing::UiStage stage;
    Run();
    // Both are empty until the start-up has run, so the handlers checked later come from it.
    EXPECT_FALSE(LinkImageText::globalOnHrefClick());
    EXPECT_FALSE(LinkImageText::asyncActionLoadImage());
    Facade::Instance()->RegisterCommand(NotiConst::StartUp, TypeOf<StartUpCommand>());
    // The body picks the one stage of the start-up that sets up the managers.
    Facade::Instance()->SendNotification(NotiConst::StartUp, StartUpCommand::NotiBody::InitManagers);
    // Stops the test here if a handler is missing, as both are called below.
    ASSERT_TRUE(LinkImageText::globalOnHrefClick() && LinkImageText::asyncActionLoadImage());

    std::vector<std::string> opened;
    // Takes the place of the real browser and notes the addresses instead.
    Engine::Application::Browser() = [&](const std::string& url) { opened.push_back(url); };
    const LogCapture log;
    // The prefixes are matched in either case, while the code and the address behind them keep
    // theirs. The incomplete web address is reported as an error and not opened; the last two
    // match no prefix and are passed over without an error.
    for (const char* href : {"LUA:clicked = 'Yes'", "HTTPS://example.org/A", "http:x", "ftp://example.org", "wasRun"})
        LinkImageText::globalOnHrefClick()->Raise(href);
    EXPECT_EQ(Ask("clicked"), "Yes");
    EXPECT_EQ(Ask("tostring(wasRun)"), "nil");
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org/A"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("http:x")));
    // The callback refers to a local list, so it is removed before that goes away.
    Engine::Application::Browser() = nullptr;

    const auto image = stage.Add<Engine::UiImage>({0, 0, 10, 10});
    // The path leads to no sprite, and the call returns before that is known, with the image
    // already switched off.
    LinkImageText::asyncActionLoadImage()(image, "Built-In/Missing");
    EXPECT_FALSE(image->GetSceneObject().IsActiveSelf()) << "hidden while the sprite loads";
}

}  // namespace
}  // namespace Tovarin::Qor
