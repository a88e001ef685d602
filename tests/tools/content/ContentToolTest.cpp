/*
 * Runs the content tool as a separate process on a small source tree in a temporary folder and
 * checks its exit status, its messages and the files it leaves. A test calls Build, edits the
 * source with WriteTree and builds again, so the state under test is what lies in the source and
 * out folders between builds. Version numbers and stamps are read back from the published files
 * through VersionData. The last test hands the output to the client code, with the package as a
 * local folder and the update behind a web server.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/TextAsset.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "resources/AssetBundlePacker.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "support/Frames.h"
#include "support/Tree.h"
#include "support/WebServer.h"

namespace Halvane {
namespace {

using namespace testing;
using Engine::Files, Engine::TextAsset, Testing::Content, Testing::Frames, Testing::ReadTree, Testing::WriteTree;

// Layer 5 is set in Built-In/Frame alone and reaches UI/Home through UI/Common/Button, so the tree
// covers a chain of templates that crosses from built-in content through a named bundle. The layer
// checked at the end of the client test depends on this chain.
const Content Game = {
    {"content.json", R"({"builtIn": ["Built-In"], "bundles": {"UI/Common": ["UI/Common"]},
                         "imports": {"Built-In/Credits.txt": "../credits"}})"},
    {"Built-In/Frame.template.json", R"({"layer": 5})"},
    {"UI/Common/Button.template.json", R"({"template": "Built-In/Frame"})"},
    {"UI/Home.template.json", R"({"template": "UI/Common/Button"})"},
    {"Lang/en.json", "{}"},
    {"Lua/Main.lua", "print('first')"},
};

struct ContentTool : Test {
    ContentTool() {
        WriteTree(source, Game);
        // The import in content.json is relative to source, so "../credits" is this file beside
        // it. An import that cannot be found fails the build, as the gone.ttf case shows.
        Files::Replace(folder / "credits", "us");
    }

    /// What it wrote to the standard error stream, which is nothing exactly when it succeeds.
    std::string Build(const std::string& options = "") const {
        // After the cd, the tool gets relative paths, and report and errors land beside out rather
        // than in it, where they would disturb the comparisons of ReadTree(out). The shell empties
        // both files at each run, so they tell of the latest build alone.
        const std::string command = fmt::format("cd '{}' && '{}' build source out {} >report 2>errors",
                                                folder.GetPath().string(), CONTENT_TOOL, options);
        const bool hasSucceeded = std::system(command.c_str()) == 0;
        std::string errors = Files::ReadText(folder / "errors");
        // Checks both directions: a failure must say something, and a success must leave standard
        // error empty. It has to be EXPECT, because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(hasSucceeded, errors.empty()) << errors;
        return errors;
    }

    // Lists files that are new or have another text. A file that has vanished since is not listed,
    // so tests look for removal separately.
    std::vector<std::string> ChangedSince(const Content& before) const {
        std::vector<std::string> changed;
        for (const auto& [path, text] : ReadTree(out))
            if (!before.contains(path) || before.at(path) != text) changed.push_back(path);
        return changed;
    }

    // Reads the server's table, not the package's, so it sees the result of the last update.
    int VersionOf(const std::string& name) const {
        return VersionData(Files::Read(out / "server/android/Version.dat")).GetVersionItem(name).version;
    }

    std::int64_t StampIn(const std::string& file) const { return VersionData::ReadStamp(Files::ReadText(out / file)); }

    // Must stay above source and out: members are initialised in the order of their declaration,
    // and both paths are made from this one.
    Testing::TempFolder folder;
    const std::filesystem::path source = folder / "source", out = folder / "out";
};

TEST_F(ContentTool, PublishesOnlyWhatChanged) {
    ASSERT_EQ(Build(), "");
    const Content first = ReadTree(out);
    ASSERT_EQ(Build(), "");
    EXPECT_THAT(ChangedSince(first), IsEmpty());

    WriteTree(source, {{"Lua/Main.lua", "print('second')"}});
    ASSERT_EQ(Build(), "");
    // The list is exact, so it also proves that a changed script leaves the package folder and the
    // other bundles as the first build wrote them.
    EXPECT_THAT(ChangedSince(first), ElementsAre("server/android/Version.dat", "server/android/VersionCheck.dat",
                                                 "server/android/luascripts.grebund"));
    // Bundles are looked up in lower case, though the source paths have capitals.
    for (const char* name : {"android", "ui/common", "ui/home", "lang/en.json"}) EXPECT_EQ(VersionOf(name), 1) << name;
    EXPECT_EQ(VersionOf("lua/main.lua"), 2);
    // The package still carries the stamp of the first build, and the update has moved the server
    // past it.
    EXPECT_GT(StampIn("server/android/VersionCheck.dat"), StampIn("package/android/VersionCheck.dat"));

    const std::int64_t firstRunStamp = StampIn("package/android.nfo");
    // The source is unchanged here, so it is the option alone that writes a new package. Package
    // and server are level again afterwards, hence the equal stamps below.
    ASSERT_EQ(Build("--repackage"), "");
    EXPECT_GT(StampIn("package/android.nfo"), firstRunStamp);
    EXPECT_EQ(StampIn("server/android/VersionCheck.dat"), StampIn("package/android/VersionCheck.dat"));
}

TEST_F(ContentTool, ABundleThatComesBackIsNewerThanItEverWas) {
    ASSERT_EQ(Build(), "");
    std::filesystem::remove(source / "Lang/en.json");
    ASSERT_EQ(Build(), "");
    EXPECT_FALSE(Files::Exists(out / "server/android/lang/en.json.grebund"));
    WriteTree(source, Game);
    ASSERT_EQ(Build(), "");
    // One build publishes it, one drops it and one brings it back: the version is 3, not 1 again,
    // although the text is the same as at first.
    EXPECT_EQ(VersionOf("lang/en.json"), 3);
}

TEST_F(ContentTool, NamesWhatIsBrokenAndPublishesNothing) {
    struct Case {
        const char *file, *text, *message;
    };
    // The first entry names its type and the braced ones after it take the same. The messages are
    // regular expressions; in the two script cases ^ and $ pin the whole output, so a second error
    // line would fail them.
    for (const auto& [file, text, message] : {
             Case{"UI/Home.template.json", R"({"layer": "top"})", "UI/Home.template.json: .*layer"},
             {"UI/Home.template.json", R"({"template": "UI/Gone"})", "UI/Home.template.json: .*UI/Gone"},
             {"Built-In/Frame.template.json", R"({"template": "UI/Home"})", "Frame.template.json: .*UI/Home"},
             {"content.json", R"({"bundle": {}})", "content.json: bundle: unknown key"},
             {"content.json", R"({"builtIn": ["Gone"]})", "content.json: .*gone"},
             {"content.json", R"({"bundles": {"../up": ["UI"]}})", "content.json: bundles: .*up"},
             {"content.json", R"({"bundles": {"UI/Home": ["Lang"], "Rest": ["UI"]}})",
              "UI/Home.template.json: .*taken"},
             {"content.json", R"({"imports": {"a.ttf": "gone.ttf"}})", "content.json: imports: .*gone.ttf"},
             {"Lua/UI/Home.lua", "local x = = 1", "^brasca-content: Lua/UI/Home.lua:1: unexpected symbol near '='\n$"},
             {"Lua/Main.lua", "\nend", "^brasca-content: Lua/Main.lua:2: '<eof>' expected near 'end'\n$"},
         }) {
        // Puts back what the previous case overwrote. A file that Game does not hold stays, so in
        // the last case Lua/UI/Home.lua is still broken too, and the message must name
        // Lua/Main.lua alone.
        WriteTree(source, Game);
        WriteTree(source, {{file, text}});
        EXPECT_THAT(Build(), ContainsRegex(message));
        // The cases share one out folder and none of them succeeds, so anything written by a
        // failed build shows up here.
        EXPECT_THAT(ReadTree(out), IsEmpty());
    }
}

TEST_F(ContentTool, PublishesNoUpdateWithAScriptThatDoesNotCompile) {
    ASSERT_EQ(Build(), "");
    const Content published = ReadTree(out);
    WriteTree(source, {{"Lua/UI/Home.lua", "print('home')"}, {"Lua/Main.lua", "print('second')\nif then"}});
    EXPECT_EQ(Build(), "brasca-content: Lua/Main.lua:2: unexpected symbol near 'then'\n");
    EXPECT_EQ(ReadTree(out), published);
}

TEST_F(ContentTool, SaysThatChangedBuiltInResourcesNeedARepackage) {
    ASSERT_EQ(Build(), "");
    // A changed built-in resource does not fail the build; it is mentioned in the report, which is
    // standard output.
    WriteTree(source, {{"Built-In/Frame.template.json", R"({"layer": 6})"}});
    ASSERT_EQ(Build(), "");
    EXPECT_THAT(Files::ReadText(folder / "report"), HasSubstr("--repackage"));

    // Here the build must fail: UI/Home now needs a built-in resource that the package written
    // earlier does not hold. Repackaging brings it in, and the same source then builds.
    WriteTree(source,
              {{"Built-In/Badge.template.json", "{}"}, {"UI/Home.template.json", R"({"template": "Built-In/Badge"})"}});
    EXPECT_THAT(Build(), AllOf(HasSubstr("UI/Home.template.json"), HasSubstr("--repackage")));
    ASSERT_EQ(Build("--repackage"), "");
    EXPECT_THAT(Files::ReadText(folder / "report"), HasSubstr("package: written"));
    ASSERT_EQ(Build(), "");
    EXPECT_EQ(Files::ReadText(folder / "report"), "Nothing has changed.\n");
}

TEST_F(ContentTool, ChecksTheRectanglesOfASpriteSheet) {
    const std::string picture(AsText(Engine::Bitmap({64, 32}).ToPng()));
    WriteTree(source,
              {{"UI/Common/Faces.png", picture},
               {"UI/Common/Faces.sprites.json", R"({"listSpriteInfo": [{"id": "a", "rect": [32, 0, 64, 32]}]})"}});
    // A rectangle is x, y, width, height. Here 32 + 64 = 96 goes past the picture's width of 64,
    // while the width of 32 below ends exactly at 64, which is allowed.
    EXPECT_THAT(Build(), ContainsRegex("Faces.sprites.json: .*listSpriteInfo\\[0\\]: its rect"));
    EXPECT_THAT(ReadTree(out), IsEmpty());

    WriteTree(source,
              {{"UI/Common/Faces.sprites.json", R"({"listSpriteInfo": [{"id": "a", "rect": [32, 0, 32, 32]}]})"}});
    EXPECT_EQ(Build(), "");
}

TEST_F(ContentTool, TheClientUnpacksThePackageAndTakesTheUpdate) {
    // The first build makes the package with the first script, the second an update on the server,
    // so the client has something to unpack and something to download.
    ASSERT_EQ(Build(), "");
    WriteTree(source, {{"Lua/Main.lua", "print('second')"}});
    ASSERT_EQ(Build(), "");
    Testing::WebServer server;
    server.ServeFolder(out / "server");
    Engine::Application::SetPackageFolder(out / "package");
    Engine::BuiltInResources::Open(out / "package/resources");

    const auto unpacking =
        Make<Tovarin::Qor::AssetBundlePacker>()->Unpack(out / "package/data", folder / "data/android");
    // Unpacking has to be complete before the version manager starts, since it works on the same
    // data folder.
    ASSERT_TRUE(Frames::Await([&] { return unpacking->GetProgressInfo()->progress == 1; }));
    VersionManager& versions = *VersionManager::Instance();
    versions.ignoreResourceVersion = true;
    versions.Initialize("android", server.Url("/android"), folder / "data", {});
    ASSERT_TRUE(Frames::Await([&] { return versions.IsVersionLoaded(); }));

    ResourceManager& resources = *ResourceManager::Instance();
    // One text from each origin: the script from the update, the language file from the package
    // and the credits from the built-in resources.
    const Content texts = {{"Lua/Main.lua", "print('second')"}, {"Lang/en.json", "{}"}, {"Built-In/Credits.txt", "us"}};
    ResourceItems items = {ResourceItem::For<SceneObject>("UI/Home")};
    for (const auto& [path, text] : texts) items.push_back(ResourceItem::For<TextAsset>(path));
    resources.LoadList(items);
    ASSERT_TRUE(Frames::Await([&] { return !resources.GetResourceLoader()->IsLoading(); }));

    EXPECT_EQ(Require(resources.Get("UI/Home"), "the template").GetLayer(), 5);
    for (const auto& [path, text] : texts) EXPECT_EQ(Require(resources.Get<TextAsset>(path), path).GetText(), text);
    // Exactly three requests, the last one for the script bundle at version 2. UI/Home and
    // Lang/en.json therefore came from the unpacked package without a download.
    EXPECT_THAT(server.Requests(), ElementsAre(_, _, "/android/luascripts.grebund?2"));
}

}  // namespace
}  // namespace Halvane
