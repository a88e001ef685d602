/*
 * Checks replacing, reading and joining of file paths, and the settings stored on top of them. A
 * failed write is provoked through the file size limit of the process, to show that the old
 * content survives. The Settings fixture points the application at a temporary folder, and its
 * Restart switches folders back and forth so that values must come from disk again.
 */
#include "engine/system/files/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Error.h"
#include "engine/system/Application.h"
#include "engine/system/files/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::TempFolder;

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    // The folders "deep/er" do not exist yet, so Replace has to make them.
    Files::Replace(folder / "deep/er/file", "old");

    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that Replace can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // 200,000 bytes exceed this limit, so the write breaks off after it has begun.
    limit.rlim_cur = 100'000;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT([&] { Files::Replace(folder / "deep/er/file", Bytes(200'000)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("deep/er")));

    EXPECT_EQ(Files::ReadText(folder / "deep/er/file"), "old");
    // The listing would also show a half-written file left beside the old one.
    EXPECT_THAT(Files::List(folder.GetPath()), ElementsAre("deep/er/file"));
    EXPECT_THROW(Files::Read(folder / "deep"), Error);
    EXPECT_THROW(Files::Read(folder / "none"), Error);
}

TEST(Files, AJoinedPathNeverLeavesItsRoot) {
    using namespace std::string_literals;
    // Repeated slashes, a leading slash, backslashes and inner ".." steps all lead to the same
    // place below the root.
    for (const char* path : {"a/b", "/a/b", "//a//b", "a\\b", "./a/x/../b"})
        EXPECT_EQ(Files::JoinBelow("/root", path), "/root/a/b") << path;
    // Paths that end at the root itself are refused too, and so is "a/../../root/x", which leaves
    // the root and comes back in. The s suffix keeps the zero byte within the last text.
    for (const auto& path : {""s, "."s, "/"s, "a/.."s, ".."s, "/../x"s, "a/../../root/x"s, "..\\x"s, "..\0/x"s})
        EXPECT_THROW(Files::JoinBelow("/root", path), Error) << path;
}

class Settings : public testing::Test {
protected:
    Settings() { Application::SetPersistentFolder(folder.GetPath()); }

    /// Makes the store forget what it holds, as a new run has.
    void Restart() {
        Application::SetPersistentFolder(folder / "elsewhere");
        // Nothing of the first folder may show through while the other one is set.
        EXPECT_FALSE(StoredSettings::Has("music"));
        Application::SetPersistentFolder(folder.GetPath());
    }

    TempFolder folder;
};

TEST_F(Settings, SurviveARestartWithTheirKinds) {
    StoredSettings::SetInt("music", 0);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString("name", "球队");
    // These bytes are not valid UTF-8, yet they have to come back unchanged.
    StoredSettings::SetString("blob", "\xff\x01");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Delete("gone");
    Restart();

    // A stored 0 must be told apart from a missing value, which would give the default 1.
    EXPECT_EQ(StoredSettings::GetInt("music", 1), 0);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    // "volume" was stored as a float, so reading it as an integer gives the default.
    EXPECT_EQ(StoredSettings::GetInt("volume", 7), 7);
    EXPECT_EQ(StoredSettings::GetString("name"), "球队");
    EXPECT_EQ(StoredSettings::GetString("blob"), "\xff\x01");
    EXPECT_FALSE(StoredSettings::Has("gone"));

    StoredSettings::DeleteAll();
    Restart();
    EXPECT_FALSE(StoredSettings::Has("name"));
}

TEST_F(Settings, ADamagedFileGivesTheDefaultsAndIsRepaired) {
    // The brackets are balanced, but 100,000 levels deep, so a parser that recurses without a
    // bound could run out of stack.
    const std::string nested = R"({"music":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& content : {std::string(R"({"music": 0)"), std::string("[0]"), std::string(), nested}) {
        const Testing::LogCapture log;
        Files::Replace(folder / "settings.json", content);
        Restart();
        EXPECT_EQ(StoredSettings::GetInt("music", 1), 1);
        // One warning is expected for each damaged file, including the empty one.
        EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);

        // Setting a value must write a whole new file, which the next restart can read.
        StoredSettings::SetInt("music", 2);
        Restart();
        EXPECT_EQ(StoredSettings::GetInt("music", 1), 2);
    }
}

}  // namespace
}  // namespace Engine
