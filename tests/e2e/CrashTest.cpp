#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>
#include <random>
#include <thread>

#include "SampleGame.h"
#include "resources/VersionData.h"

namespace {

using namespace testing;
using Engine::Files, Testing::Program;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr char Confirm[] = "tap alertpanel/Panel/BtnConfirm";
constexpr char NewScript[] = "the new script";
constexpr char SeedVariable[] = "BRASCA_CRASH_SEED";

/// Each file's bytes, by its path below a folder.
using Contents = std::map<std::string, std::string>;

Contents ReadAll(const fs::path& folder) {
    Contents contents;
    if (!fs::exists(folder)) return contents;
    for (const std::string& file : Files::List(folder)) contents[file] = Files::ReadText(folder / file);
    return contents;
}

/// What a write that did not end left beside its file.
bool IsDraft(const std::string& file) {
    const std::string name = fs::path(file).filename();
    return name.starts_with('.') && name.ends_with(".draft");
}

/// The files that are missing from `actual`, foreign to it, or different in it.
std::vector<std::string> Differences(const Contents& actual, const Contents& expected) {
    std::vector<std::string> files;
    for (const auto& [file, bytes] : actual)
        if (!expected.contains(file) || expected.at(file) != bytes) files.push_back(file);
    for (const auto& [file, bytes] : expected)
        if (!actual.contains(file)) files.push_back(file + " (missing)");
    return files;
}

/// Whether `table` is a version table whose every entry is as `old` or `current` has it: what an update leaves that
/// could keep some of its bundles only.
bool IsMixOf(const std::string& table, const std::string& old, const std::string& current) {
    using Halvane::VersionData;
    try {
        const auto mixed = VersionData::ReadChecked(Engine::AsBytes(table));
        const auto before = VersionData::ReadChecked(Engine::AsBytes(old));
        const auto after = VersionData::ReadChecked(Engine::AsBytes(current));
        return std::ranges::all_of(mixed->GetData()->GetKeys(), [&](const std::string& name) {
            const Halvane::VersionItem item = mixed->GetVersionItem(name);
            return item == before->GetVersionItem(name) || item == after->GetVersionItem(name);
        });
    } catch (const std::exception&) {
        return false;
    }
}

/// How far the killed start had come, as its files tell.
enum class Phase { Unpack, Update, Done };

/// A package and a server that has published an update to it: changed bundles and a script that prints.
struct Crashes : Testing::SampleGame {
    Crashes() {
        StartAndQuit();
        unpacked = ReadAll(data);
        Files::Replace(source / "Config/GameSheets.en.json",
                       Files::ReadText(source / "Config/GameSheets.en.json") + "\n");
        PublishScriptThatPrints(NewScript);
        stamp = Files::ReadText(out / "server/android/VersionCheck.dat");
    }

    /// The old content, as a complete start left it.
    void RestoreUnpacked() const {
        fs::remove_all(data);
        for (const auto& [file, bytes] : unpacked) Files::Replace(data / file, bytes);
    }

    void StartFrom(bool isFirstRun) const {
        if (isFirstRun)
            fs::remove_all(data);
        else
            RestoreUnpacked();
    }

    /// Confirms the update if one is offered, and waits for the login entrance. The time it took.
    milliseconds StartToTheNewContent() const {
        const auto begin = std::chrono::steady_clock::now();
        Program game = StartGame();
        game.Send(Confirm);
        game.Await(NewScript);
        game.Await("sample: login entrance");
        const auto took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - begin);
        EXPECT_EQ(game.Terminate(), EXIT_SUCCESS) << game.GetOutput();
        EXPECT_THAT(game.GetOutput(), Not(AnyOf(HasSubstr("[Error]"), HasSubstr("[Exception]"))));
        return took;
    }

    /// What a complete start leaves, and how long one takes from each kind of data folder.
    void Measure() {
        for (const bool isFirstRun : {false, true}) {
            StartFrom(isFirstRun);
            span[isFirstRun] = StartToTheNewContent();
        }
        updated = ReadAll(data);
        ASSERT_EQ(Files::ReadText(data / StampFile()), stamp);
    }

    std::string StampFile() const {
        for (const auto& [file, bytes] : unpacked)
            if (file.ends_with("/VersionCheck.dat")) return file;
        throw std::runtime_error("a start leaves no stamp");
    }

    Phase PhaseOfData() const {
        const auto isNfo = [](const auto& file) { return file.first.ends_with(".nfo"); };
        const Contents now = ReadAll(data);
        if (std::ranges::none_of(now, isNfo)) return Phase::Unpack;
        return now.contains(StampFile()) && now.at(StampFile()) == stamp ? Phase::Done : Phase::Update;
    }

    /// Every file is as the old content or the new one has it, or a draft that no reader takes for it.
    void ExpectOnlyWholeFiles() const {
        for (const auto& [file, bytes] : ReadAll(data)) {
            const auto isIn = [&file = file, &bytes = bytes](const Contents& set) {
                return set.contains(file) && set.at(file) == bytes;
            };
            const bool isTable = file.ends_with("/Version.dat") && unpacked.contains(file) &&
                                 IsMixOf(bytes, unpacked.at(file), updated.at(file));
            EXPECT_TRUE(IsDraft(file) || isIn(unpacked) || isIn(updated) || isTable)
                << file << " is partial or foreign";
        }
    }

    /// Kills starts at moments drawn over the whole of an undisturbed one; after each, the next start has to complete
    /// the new content.
    void KillAndRestart(int kills) {
        Measure();
        const char* given = std::getenv(SeedVariable);
        const unsigned seed = given ? std::stoul(given) : std::random_device()();
        const std::string replay = fmt::format("{}={}", SeedVariable, seed);
        SCOPED_TRACE(replay);
        std::cout << replay << std::endl;  // Before anything can end the run.
        std::mt19937 random(seed);
        std::map<Phase, int> tally;
        int drafts = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const bool isFirstRun = kill % 2 == 0;
            const milliseconds moment{std::uniform_int_distribution<long>(0, span[isFirstRun].count())(random)};
            SCOPED_TRACE(fmt::format("kill {} of a {} after {} ms", kill, isFirstRun ? "first run" : "hot update",
                                     moment.count()));
            StartFrom(isFirstRun);
            {
                Program game = StartGame();
                game.Send(Confirm);
                std::this_thread::sleep_for(moment);
                game.Kill();
            }
            ++tally[PhaseOfData()];
            drafts += std::ranges::any_of(ReadAll(data), [](const auto& file) { return IsDraft(file.first); });
            ExpectOnlyWholeFiles();
            StartToTheNewContent();
            EXPECT_THAT(Differences(ReadAll(data), updated), IsEmpty());
        }
        std::cout << fmt::format("{} kills: {} in the unpack, {} in the update, {} after it; {} left a draft\n", kills,
                                 tally[Phase::Unpack], tally[Phase::Update], tally[Phase::Done], drafts);
        std::cout << fmt::format("An undisturbed start took {} ms, and {} ms on old data\n", span[true].count(),
                                 span[false].count());
    }

    Contents unpacked, updated;
    std::string stamp;
    /// By whether the data folder starts empty.
    std::map<bool, milliseconds> span;
};

TEST_F(Crashes, AfterAKillAnywhereInTheUnpackOrTheUpdateTheNextStartCompletesTheNewContent) {
    KillAndRestart(4);
}

// Some minutes. Run it with: build/release/tests/bin/e2e-tests --gtest_also_run_disabled_tests
// --gtest_filter='Crashes.DISABLED_*', and BRASCA_CRASH_SEED set to replay a run.
TEST_F(Crashes, DISABLED_AfterEachOf200KillsTheNextStartCompletesTheNewContent) {
    KillAndRestart(200);
}

TEST_F(Crashes, AWriteThatFindsNoRoomIsReportedAndTheNextStartWithRoomCompletesTheNewContent) {
    Measure();
    // A limit on the size of a file fails writes as a full disk does, and needs no rights to set.
    for (const rlim_t limit : {0, 10'000}) {
        SCOPED_TRACE(fmt::format("files up to {} bytes", limit));
        fs::remove_all(data);
        {
            Program game = StartGame({}, limit);
            game.Await("the start-up cannot go on: the package was not unpacked whole");
            EXPECT_EQ(game.Terminate(), EXIT_SUCCESS) << game.GetOutput();
        }
        EXPECT_EQ(PhaseOfData(), Phase::Unpack);
        ExpectOnlyWholeFiles();
        StartToTheNewContent();
        EXPECT_THAT(Differences(ReadAll(data), updated), IsEmpty());

        RestoreUnpacked();
        {
            Program game = StartGame({}, limit);
            // The start goes on with what it could keep, and the stamp stays old, for the next start to try again.
            game.Send(Confirm);
            game.Await("sample: login entrance");
            EXPECT_EQ(game.Terminate(), EXIT_SUCCESS);
            EXPECT_THAT(game.GetOutput(), ContainsRegex("cannot write .*luascripts\\.grebund"));
        }
        EXPECT_EQ(PhaseOfData(), Phase::Update);
        ExpectOnlyWholeFiles();
        StartToTheNewContent();
        EXPECT_THAT(Differences(ReadAll(data), updated), IsEmpty());
    }
}

}  // namespace
