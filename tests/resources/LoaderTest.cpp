#include "resources/Loader.h"

#include <gmock/gmock.h>

#include "framework/FrameworkConst.h"
#include "framework/events/Event.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/WebServer.h"

namespace Halvane {
namespace {

using namespace testing;
using Testing::Frames;
using Fault = Testing::WebServer::Fault;

struct LoaderTest : Test {
    LoaderTest() {
        for (const char* name : {"OnStart", "OnError", "OnFailed", "OnComplete"})
            loader->AddListener(name, [this](const Ref<IEvent>& event) { events.push_back(event->GetEventType()); });
    }

    void Load(bool ignoreError) {
        const auto keep = [this](const Ref<DownloadRequest>& request) {
            results.push_back(request->GetError().empty() ? request->GetText() : "failed");
        };
        loader->Load(url, keep, ignoreError);
    }

    bool AwaitEvents(const std::string& name, int count) {
        return Frames::Await([&] { return std::ranges::count(events, name) >= count; });
    }

    Testing::WebServer server;
    const std::string url = server.Url("/file?code=secret");
    const Ref<Loader> loader = Make<Loader>();
    std::vector<std::string> events, results;
};

TEST_F(LoaderTest, RetriesEveryTwoSecondsUntilItArrivesAndLogsNoQuery) {
    const Testing::LogCapture log;
    FrameworkConst::Debug = true;
    server.ServeOnce("/file", {"busy", 503});
    server.ServeOnce("/file", {"hello", 200, Fault::Cut});
    server.Serve("/file", {"hello"});
    Load(false);
    for (int failures = 1; failures <= 2; ++failures) {
        ASSERT_TRUE(AwaitEvents("OnError", failures));
        EXPECT_EQ(loader->GetRetryCount(), failures);
        EXPECT_TRUE(loader->IsLoading(url));
        Frames::RunFor(1.9);
        EXPECT_EQ(events.back(), "OnError");
        ASSERT_TRUE(Frames::RunUntil([&] { return events.back() == "OnStart"; }, 0.3));
    }
    ASSERT_TRUE(AwaitEvents("OnComplete", 1));

    EXPECT_THAT(results, ElementsAre("hello"));
    EXPECT_EQ(loader->GetRetryCount(), 0);
    EXPECT_EQ(loader->GetProgressInfo()->maxValue, 5);
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), AllOf(SizeIs(2), Each(Not(HasSubstr("secret")))));
    EXPECT_THAT(log.Messages(Engine::LogType::Info), AllOf(SizeIs(5), Each(Not(HasSubstr("secret")))));
}

TEST_F(LoaderTest, GivesUpAtItsLimit) {
    loader->maxRetryTimes = 1;
    Load(false);
    ASSERT_TRUE(AwaitEvents("OnError", 1));
    Frames::RunFor(2.2);
    ASSERT_TRUE(AwaitEvents("OnFailed", 1));
    Frames::RunFor(5);
    EXPECT_THAT(events, ElementsAre("OnStart", "OnError", "OnStart", "OnFailed", "OnError"));
    EXPECT_THAT(results, IsEmpty());
}

// What arrives and is refused goes to the check's caller, and only a download that failed on the way is retried.
TEST_F(LoaderTest, HandsWhatItsCheckRefusesBackInPlaceOfARetry) {
    server.ServeOnce("/file", {"busy", 503});
    server.ServeOnce("/file", {"too long"});
    server.ServeOnce("/file", {"wrong"});
    std::vector<std::string> refused;
    DownloadCheck check{.byteLimit = 5};
    check.inspect = [](const Ref<DownloadRequest>& request) {
        if (request->GetText() == "wrong") throw Error("not the one");
    };
    check.onRefused = [&](const Ref<DownloadRequest>& request) { refused.push_back(request->GetError()); };
    for (int round = 1; round <= 2; ++round) {
        loader->Load(
            url, [&](const Ref<DownloadRequest>&) { results.push_back("delivered"); }, false, check);
        ASSERT_TRUE(Frames::Await([&] { return std::ssize(refused) == round; }, Frames::Length));
        EXPECT_FALSE(loader->IsLoading(url));
    }
    Frames::RunFor(5);
    EXPECT_THAT(refused, ElementsAre(HasSubstr("larger than 5"), "not the one"));
    EXPECT_THAT(events, ElementsAre("OnStart", "OnError", "OnStart", "OnError", "OnStart", "OnError"));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(LoaderTest, ASecondRequestWaitsForItsTurnAndKeepsIgnoringErrors) {
    server.ServeOnce("/file", {"hello"});
    Load(false);
    Load(true);
    ASSERT_TRUE(AwaitEvents("OnComplete", 1));
    EXPECT_EQ(server.CountOf("/file"), 1);
    Frames::RunFor(0.6);
    ASSERT_TRUE(AwaitEvents("OnComplete", 2));
    EXPECT_THAT(results, ElementsAre("hello", "failed"));
    EXPECT_THAT(events, Not(Contains("OnError")));
}

TEST_F(LoaderTest, AWaitOfTwentySecondsEndsAsAFailedDownload) {
    server.Serve("/file", {"hello", 200, Fault::Stall});
    for (const bool ignoreError : {false, true, false}) Load(ignoreError);
    Frames::RunFor(19.5);
    EXPECT_THAT(results, IsEmpty());
    Frames::RunFor(4);
    EXPECT_THAT(results, ElementsAre("failed"));
    EXPECT_THAT(events, Contains("OnError").Times(1));

    server.Resume();
    ASSERT_TRUE(AwaitEvents("OnComplete", 2));
    EXPECT_EQ(server.CountOf("/file"), 1) << "the retry ran beside the first download";
    Frames::RunFor(0.6);
    ASSERT_TRUE(AwaitEvents("OnComplete", 3));
    EXPECT_THAT(results, ElementsAre("failed", "hello", "hello"));
}

TEST_F(LoaderTest, ACallbackThatThrowsDoesNotBlockItsPath) {
    const Testing::LogCapture log;
    loader->Load(
        "no\\such", [](const Ref<DownloadRequest>&) { throw Error("oops"); }, true);
    EXPECT_TRUE(loader->IsLoading("no/such"));
    ASSERT_TRUE(AwaitEvents("OnComplete", 1));
    EXPECT_FALSE(loader->IsLoading("no/such"));
    EXPECT_THAT(log.Errors(), ElementsAre("oops"));
}

TEST(ProgressInfo, MergesIntoARunningMean) {
    ProgressInfo sum;
    for (const auto& [maxValue, progress] : {std::pair{0, 0.9f}, {100, 0.5f}, {50, 1.0f}, {10, 0.25f}}) {
        const auto part = Make<ProgressInfo>();
        part->maxValue = maxValue;
        part->progress = progress;
        part->smoothEnabled = maxValue != 50;
        part->stepName = std::to_string(maxValue);
        sum.Merge(part);
    }
    EXPECT_NEAR(sum.progress, 0.5833f, 1e-4f);
    EXPECT_EQ(sum.maxValue, 160);
    EXPECT_EQ(sum.stepName, "10");
    sum.Reset();
    EXPECT_EQ(sum.maxValue, 0);
    EXPECT_FALSE(sum.smoothEnabled);
}

}  // namespace
}  // namespace Halvane
