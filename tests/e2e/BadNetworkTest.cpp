#include <gmock/gmock.h>

#include "SampleGame.h"
#include "engine/text/Strings.h"
#include "support/FaultProxy.h"

namespace {

using namespace testing;
using Engine::Files, Testing::FaultProxy, Testing::Program;
using Fault = FaultProxy::Fault;
namespace fs = std::filesystem;

constexpr char Config[] = "/version/config";
constexpr char Bundles[] = R"(\.grebund(\?|$))";
constexpr char Manifest[] = "/android/android$";

/// The real client and development server, with a proxy between them that breaks on request.
struct BadNetwork : Testing::SampleGame {
    BadNetwork() {
        proxy.emplace(url);
        url = proxy->Url();
    }

    /// A script that says when it runs.
    void PublishAnUpdate() const { PublishScriptThatPrints("the new script"); }

    /// A template that the login panel shows, with a picture from a bundle that nothing before the login needs: only
    /// the new manifest says that the panel needs it.
    void PublishANewTemplate() const {
        Files::Replace(source / "UI/Login/Mark.template.json",
                       R"({"components": {"UiRect": {"sizeDelta": [28, 28]},)"
                       R"("UiImage": {"sprite": "UI/Digits/ImageLabelDigits0"}}})");
        const Path panel = source / "UI/Login/LoginEntrancePanel.template.json";
        Files::Replace(panel, Engine::Replace(Files::ReadText(panel), R"("children": [{)",
                                              R"("children": [{"name": "Mark", "template": "UI/Login/Mark"}, {)"));
        Publish();
    }

    /// Changes the manifest once more, with a mark whose picture is in another bundle, and a script that says so.
    void PublishAnotherMark() const {
        Files::Replace(source / "UI/Login/Mark.template.json",
                       R"({"components": {"UiRect": {"sizeDelta": [28, 28]}, "UiImage": {"sprite": "UI/Art/Ball"}}})");
        PublishScriptThatPrints("the newest script");
    }

    static void EnterFromTheLoginEntrance(Program& game) {
        game.Send("tap BtnLogin");
        game.Await("sample: game entrance");
        game.Send("tap BtnEnter");
        EXPECT_EQ(game.Await("sample: home "), "Brasca Rovers");
    }

    /// A bad network is logged as errors, but nothing may escape.
    static void Quit(Program& game) {
        game.Send("quit");
        EXPECT_EQ(game.Finish(), EXIT_SUCCESS) << game.GetOutput();
        EXPECT_THAT(game.GetOutput(), Not(HasSubstr("[Exception]")));
    }

    /// Each bundle in the data folder by its path below the platform's folder, with its bytes.
    std::map<std::string, std::string> BundlesKept() const {
        std::map<std::string, std::string> bundles;
        for (const std::string& file : Files::List(data))
            if (file.ends_with(".grebund")) bundles[file.substr(file.find("android/"))] = Files::ReadText(data / file);
        return bundles;
    }

    std::string OnServer(const std::string& bundle) const {
        const fs::path file = out / "server" / bundle;
        return fs::exists(file) ? Files::ReadText(file) : "";
    }

    std::optional<FaultProxy> proxy;
};

TEST_F(BadNetwork, WaitsForAConfigurationServerThatRefusesOrStalls) {
    proxy->Refuse();
    Program game = StartGame({"--verbose"});
    game.Await("重试加载");  // The loader is trying again.
    proxy->Break(Config, Fault::Stall);
    proxy->Listen();
    ASSERT_TRUE(proxy->AwaitRequests("stall " + std::string(Config)));

    proxy->Mend();
    game.Await("sample: login entrance");
    Quit(game);
}

// Each of these requests meets its faults in turn, and the client asks again after each that leaves it nothing to go
// on. A trickle is slow but sound; a look-up answer that is no address leaves the server's host name, and an
// announcement that is no document leaves none.
TEST_F(BadNetwork, AsksAgainAfterEveryBadAnswerOnTheWayHome) {
    struct Case {
        std::string path;
        std::vector<Fault> faults;
        int requests;
    };
    const Case cases[] = {
        {Config, {Fault::ServerError, Fault::Html, Fault::Cut, Fault::Truncate, Fault::Trickle}, 5},
        {"/login/", {Fault::ServerError, Fault::Cut}, 3},
        {"/servers", {Fault::Cut, Fault::ServerError, Fault::Html}, 4},
        {"/lookup", {Fault::ServerError, Fault::Html}, 2},
        {"/announcement", {Fault::ServerError, Fault::Truncate}, 2},
    };
    for (const Case& each : cases)
        for (const Fault fault : each.faults) proxy->Break(each.path, fault, 1);

    Program game = StartGame();
    PlayToHome(game);
    game.Send("tap BtnSquad");
    EXPECT_EQ(game.Await("sample: squad "), "1000");
    Quit(game);
    for (const Case& each : cases) EXPECT_EQ(proxy->CountOf(each.path), each.requests) << each.path;
}

TEST_F(BadNetwork, ALoginThatIsRefusedStallsOrIsNoRecordCanBeTriedAgain) {
    Program game = StartGame({"--verbose"});
    game.Await("sample: login entrance");
    proxy->Refuse();
    game.Send("tap BtnLogin");
    game.Await("重试加载");  // The loader is trying again.
    proxy->Break("/login/", Fault::Stall, 1);
    proxy->Listen();
    ASSERT_TRUE(proxy->AwaitRequests("stall /login/"));
    proxy->Mend();
    game.Await("sample: game entrance");
    game.Send("tap BtnEnter");
    game.Await("sample: home ");

    // Back at the entrance the player logs in anew, and an answer that is no record is a refusal.
    proxy->Break("/login/", Fault::Html, 1);
    game.Send("tap BtnQuit");
    game.Await("sample: login entrance");
    game.Send("tap BtnLogin");
    game.Send("tap toastpanel/Panel");
    PlayToHome(game);
    Quit(game);
    EXPECT_EQ(proxy->CountOf("html /login/"), 1);
    EXPECT_EQ(proxy->CountOf("/login/"), 3);
}

// A version table that is cut, changed or no table at all is asked for again; a stalled bundle goes on.
TEST_F(BadNetwork, AHotUpdateWaitsOutBadVersionFilesAndAStalledBundle) {
    StartAndQuit();
    PublishAnUpdate();
    for (const Fault fault : {Fault::ServerError, Fault::Html, Fault::Cut, Fault::Truncate, Fault::WrongBytes})
        proxy->Break("/Version.dat$", fault, 1);
    proxy->Break(Bundles, Fault::Stall, 1);

    Program game = StartGame();
    game.Send("tap alertpanel/Panel/BtnConfirm");
    ASSERT_TRUE(proxy->AwaitRequests("stall .*" + std::string(Bundles)));
    proxy->Mend();
    game.Await("the new script");
    PlayToHome(game);
    Quit(game);
    EXPECT_EQ(proxy->CountOf("/Version.dat"), 6);
    for (const auto& [bundle, bytes] : BundlesKept()) EXPECT_EQ(bytes, OnServer(bundle)) << bundle;
}

// A web cache that hands out the manifest as it was before the update, and then a manifest cut short, hold up the start
// only until the server's own copy comes; that one is kept, and the new template loads, in this start and the next.
TEST_F(BadNetwork, AHotUpdateAsksAgainForAManifestThatIsOldOrCut) {
    StartAndQuit();
    const std::string old = OnServer("android/android");
    PublishANewTemplate();
    ASSERT_NE(OnServer("android/android"), old);
    proxy->ServeStale(Manifest, old, 1);
    proxy->Break(Manifest, Fault::Cut, 1);

    Program game = StartGame();
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("sample: login entrance");
    Quit(game);
    for (const char* how : {"stale", "cut", "200"})
        EXPECT_EQ(proxy->CountOf(how + std::string(R"( .*/android/android\?)")), 1) << how;
    EXPECT_EQ(Files::ReadText(data / "plumet/android/android"), OnServer("android/android"));

    Program next = StartGame();
    next.Await("sample: login entrance");
    Quit(next);
}

// A publication that is copied in full while the start waits to ask for the manifest again: the manifest that comes is
// not the one of the table that was read, so the start reads the stamp and the tables again and takes the newest
// publication whole.
TEST_F(BadNetwork, AStartThatOverlapsAPublicationTakesTheNewestOneWhole) {
    StartAndQuit();
    PublishANewTemplate();
    proxy->Break(Manifest, Fault::ServerError, 1);
    proxy->Break(Manifest, Fault::Stall, 1);

    Program game = StartGame();
    ASSERT_TRUE(proxy->AwaitRequests(R"(stall .*/android/android\?)"));
    const std::string read = OnServer("android/android");
    PublishAnotherMark();
    ASSERT_NE(OnServer("android/android"), read);
    proxy->Mend();
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("the newest script");
    game.Await("sample: login entrance");
    Quit(game);
    EXPECT_EQ(proxy->CountOf("/Version.dat"), 2);
    EXPECT_EQ(Files::ReadText(data / "plumet/android/android"), OnServer("android/android"));
    for (const auto& [bundle, bytes] : BundlesKept()) EXPECT_EQ(bytes, OnServer(bundle)) << bundle;
}

struct BundleFault : BadNetwork, WithParamInterface<std::tuple<Fault, bool>> {};

// Run once on a first start, which unpacks and then downloads, and once on a later start, which only downloads.
TEST_P(BundleFault, KeepsNoBadBundleAndTakesTheGoodOneNextTime) {
    const auto [fault, isFirstStart] = GetParam();
    StartAndQuit();
    const auto unpacked = BundlesKept();
    ASSERT_THAT(unpacked, Not(IsEmpty()));
    if (isFirstStart) fs::remove_all(data);
    PublishAnUpdate();

    proxy->Break(Bundles, fault);
    Program game = StartGame();
    game.Send("tap alertpanel/Panel/BtnConfirm");
    game.Await("sample: login entrance");
    Quit(game);
    EXPECT_THAT(game.GetOutput(), Not(HasSubstr("the new script")));
    ASSERT_THAT(proxy->CountOf(Bundles), Gt(0));
    for (const auto& [bundle, bytes] : BundlesKept())
        EXPECT_TRUE(bytes == unpacked.at(bundle) || bytes == OnServer(bundle)) << bundle;

    proxy->Mend();
    Program next = StartGame();
    next.Send("tap alertpanel/Panel/BtnConfirm");
    next.Await("the new script");
    PlayToHome(next);
    Quit(next);
    for (const auto& [bundle, bytes] : BundlesKept()) EXPECT_EQ(bytes, OnServer(bundle)) << bundle;
}

INSTANTIATE_TEST_SUITE_P(BadNetwork, BundleFault,
                         Combine(Values(Fault::WrongBytes, Fault::Truncate, Fault::Cut, Fault::ServerError), Bool()));

struct FrameCut : BadNetwork, WithParamInterface<FaultProxy::FrameCut> {};

TEST_P(FrameCut, ReturnsToTheLoginEntranceAndConnectsAgain) {
    Program game = StartGame();
    PlayToHome(game);
    game.Await("sample: notice ");  // The last frame that the server sends unasked, so the cut falls in the reply.
    proxy->CutNextFrame(GetParam());
    game.Send("tap BtnSquad");
    game.Await("sample: login entrance");

    EnterFromTheLoginEntrance(game);
    game.Send("tap BtnSquad");
    EXPECT_EQ(game.Await("sample: squad "), "1000");
    Quit(game);
    EXPECT_EQ(proxy->GetConnectionCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(BadNetwork, FrameCut,
                         Values(FaultProxy::FrameCut::HalfHeader, FaultProxy::FrameCut::HalfBody));

}  // namespace
