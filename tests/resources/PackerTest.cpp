#include <gmock/gmock.h>

#include "framework/binary/ByteBuffer.h"
#include "resources/AssetBundlePacker.h"
#include "support/Frames.h"
#include "support/Tree.h"

namespace Tovarin::Qor {
namespace {

using Engine::Files, Testing::Content, Testing::ReadTree, Testing::WriteTree;
using testing::ElementsAre, testing::MatchesRegex, testing::SizeIs;
using Outcome = AssetBundlePacker::Outcome;

struct Packer : testing::Test {
    Outcome Unpack() {
        std::filesystem::remove_all(out);
        const Ref<ProgressInfo> info = packer->Unpack(set, out)->GetProgressInfo();
        EXPECT_EQ(info->maxValue, 1);
        EXPECT_TRUE(Testing::Frames::RunUntil([&] { return info->progress == 1; }));
        EXPECT_EQ(info->value, info->maxValue);
        return packer->GetOutcome();
    }

    std::string Plain(const std::string& file) const {
        Bytes bytes = Files::Read(set / file);
        return std::string(AsText(packer->Decode(bytes)));
    }

    void Scramble(const std::string& file, std::string_view plain) const {
        Bytes bytes = Engine::ToBytes(plain);
        Files::Replace(set / file, packer->Encode(bytes));
    }

    Testing::TempFolder folder;
    const std::filesystem::path source = folder / "source", set = folder / "set", out = folder / "deep/out";
    const Ref<AssetBundlePacker> packer = Make<AssetBundlePacker>();
};

TEST_F(Packer, WritesTheFormatAndReadsItBack) {
    using namespace std::string_literals;
    WriteTree(source, {{"a/x.bin", "abc"}, {"b.META", ""}, {"x.meta", "no"}, {"y.manifest", "no"}});
    WriteTree(set, {{"9.dat", "stale"}});
    packer->Pack(source, set, 1000);
    EXPECT_THAT(Files::List(set), ElementsAre("0.dat", "1.dat"));
    EXPECT_EQ(Plain("0.dat"), "\1\0\0\0\3\0\0\0"s);
    EXPECT_EQ(Plain("1.dat"), "\7\0a/x.bin\3\0\0\0abc\6\0b.META\0\0\0\0"s);
    EXPECT_EQ(Unpack(), Outcome::Complete);
    EXPECT_EQ(ReadTree(out), (Content{{"a/x.bin", "abc"}, {"b.META", ""}}));

    Bytes zeros(40);
    EXPECT_THAT(std::string(AsText(packer->Encode(zeros))), MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(AsText(zeros).substr(32), AsText(zeros).substr(0, 8));
}

TEST_F(Packer, ADamagedFileLosesOnlyItsOwnEntriesAndSaysSo) {
    WriteTree(source, {{"a", "1"}, {"long", "22222"}, {"z", "3"}});
    packer->Pack(source, set, 1);
    const std::string whole = Plain("2.dat");
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), whole.substr(0, 4), std::string(),
          std::string(whole).replace(2, 4, "../x"), std::string(whole).replace(6, 4, "\xff\xff\xff\xff")}) {
        Scramble("2.dat", damaged);
        EXPECT_EQ(Unpack(), Outcome::LostFiles);
        EXPECT_EQ(ReadTree(folder / "deep"), (Content{{"out/a", "1"}, {"out/z", "3"}}));
    }
    std::filesystem::remove(set / "2.dat");
    EXPECT_EQ(Unpack(), Outcome::LostFiles);
    EXPECT_THAT(ReadTree(out), SizeIs(2));
}

TEST_F(Packer, EndsWhateverTheIndexIs) {
    EXPECT_EQ(Unpack(), Outcome::NoIndex);
    for (const char* index : {"cut", "\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f"}) {
        Scramble("0.dat", index);
        EXPECT_EQ(Unpack(), Outcome::LostFiles);
    }
    std::filesystem::create_directory(source);
    packer->Pack(source, set, 1);
    EXPECT_EQ(Unpack(), Outcome::Complete);
}

TEST_F(Packer, RefusesWhatWouldLoseData) {
    WriteTree(source, {{"a", "1"}});
    WriteTree(set, {{"kept", "1"}});
    EXPECT_THROW(packer->Pack(source, folder.GetPath(), 1), Error);
    EXPECT_THROW(packer->Pack(source, source / "../source/", 1), Error);
    packer->Pack(folder / "nothing", set, 1);
    std::filesystem::resize_file(source / "a", 1ULL << 31);
    EXPECT_THROW(packer->Pack(source, set, 1), Error);
    EXPECT_THAT(Files::List(folder.GetPath()), ElementsAre("set/kept", "source/a"));
}

}  // namespace
}  // namespace Tovarin::Qor
