#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>

#include "engine/core/Threads.h"
#include "resources/compress/GZipFile.h"
#include "resources/compress/LZMAFile.h"
#include "resources/compress/StreamUtils.h"
#include "resources/compress/UPKFolder.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Tree.h"

namespace Vuxel::Compress {
namespace {

using namespace testing;
using namespace std::string_literals;
using Engine::Files, Engine::ToBytes, Testing::Content, Testing::ReadTree, Testing::WriteTree;

const std::string Archive =
    "\2\0\0\0"
    "\0\0\0\0\x3c\0\0\0\2\0\0\0\x0a\0\0\0data/a.txt"
    "\1\0\0\0\x3e\0\0\0\3\0\0\0\x0e\0\0\0data/sub/b.txt"
    "12345"s;
const Content Archived = {{"data/a.txt", "12"}, {"data/sub/b.txt", "345"}};

struct Compression : Test {
    Compression() {
        for (int i = 0; i < 20'000; ++i) text += std::to_string(i * i);
        Files::Replace(plain, text);
    }

    ~Compression() override { Engine::Threads::JoinWorkers(); }

    void Run(const std::string& command) const {
        ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", folder.GetPath().string(), command).c_str()), 0) << command;
    }

    /// Notes what `file` holds at the moment that progress says all is done.
    Info::ProgressDelegate Watch(const std::filesystem::path& file) {
        isDone = false;
        return [this, file](std::int64_t total, std::int64_t done) {
            if (done < total) return;
            watched = Files::ReadText(file);
            isDone = true;
        };
    }

    std::string AwaitWatched() {
        EXPECT_TRUE(Testing::Frames::Await([this] { return isDone.load(); }));
        return watched;
    }

    template <class Helper>
    void CheckAgainst(const std::string& tool) {
        Helper::CompressAsync(plain, folder / "ours", Watch(folder / "ours"));
        EXPECT_LT(AwaitWatched().size(), text.size());
        Run(fmt::format("{0} -d < ours > read && {0} < plain > theirs", tool));
        EXPECT_EQ(Files::ReadText(folder / "read"), text);
        Helper::DeCompressAsync(folder / "theirs", out, Watch(out));
        EXPECT_EQ(AwaitWatched(), text);
    }

    Testing::TempFolder folder;
    const std::filesystem::path plain = folder / "plain", out = folder / "out";
    std::string text, watched;
    std::atomic<bool> isDone = false;
};

TEST_F(Compression, GzipFilesAreThoseOfGzip) {
    CheckAgainst<GZipFile>("gzip");
}

TEST_F(Compression, LzmaFilesAreThoseOfXz) {
    CheckAgainst<LZMAFile>("xz --format=lzma");
}

TEST_F(Compression, AFailureLeavesTheOldOutputAndIsLoggedOnAWorker) {
    GZipFile::Compress(plain, folder / "cut.gz");
    LZMAFile::Compress(plain, folder / "cut.lzma");
    Run("truncate -s -100 cut.gz cut.lzma && echo old > out");
    const Content before = ReadTree(folder.GetPath());

    const Testing::LogCapture log;
    EXPECT_THROW(GZipFile::DeCompress(folder / "cut.gz", out, Watch(out)), Error);
    LZMAFile::DeCompress(folder / "cut.lzma", out, Watch(out));
    GZipFile::DeCompressAsync(folder / "cut.gz", out, Watch(out));
    UPKFolder::UnPackFolderFromBytesAsync({}, folder / "unpacked");
    ASSERT_TRUE(Testing::Frames::Await([&] { return log.Errors().size() == 3; }));
    EXPECT_FALSE(isDone);
    EXPECT_EQ(ReadTree(folder.GetPath()), before);
}

TEST_F(Compression, PacksAndUnpacksAFolder) {
    WriteTree(folder.GetPath(), Archived);
    WriteTree(folder.GetPath(), {{"data/a.meta", "no"}, {"out/data/a.txt", "old"}});
    UPKFolder::PackFolderAsync(folder / "data", folder / "upk", Watch(folder / "upk"));
    EXPECT_EQ(AwaitWatched(), Archive);
    UPKFolder::UnPackFolder(folder / "upk", out / "");
    EXPECT_EQ(ReadTree(out), Archived);
    UPKFolder::UnPackFolder(folder / "upk", folder / "joined/old-");
    EXPECT_EQ(ReadTree(folder / "joined"), (Content{{"old-data/a.txt", "12"}, {"old-data/sub/b.txt", "345"}}));

    UPKFolder::UnPackFolderFromStreamAsync(Make<MemoryStream>(ToBytes(Archive)), folder / "new/",
                                           Watch(folder / "new/data/sub/b.txt"));
    EXPECT_EQ(AwaitWatched(), "345");
}

TEST_F(Compression, ADamagedArchiveUnpacksNothing) {
    const auto with = [](std::size_t place, const std::string& part) {
        return std::string(Archive).replace(place, part.size(), part);
    };
    for (const std::string& damaged : {with(0, "\xff\xff\xff\x7f"), with(34, "\xff\xff\xff\xff"), with(38, "\4"),
                                       with(42, "\xff\xff\xff\x7f"), with(46, "../../././"), Archive.substr(0, 64)}) {
        EXPECT_THROW(UPKFolder::UnPackFolder({.bytes = ToBytes(damaged), .outpath = out / ""}), Error);
        EXPECT_THAT(Files::List(folder.GetPath()), ElementsAre("plain"));
    }
    WriteTree(out, {{"data/sub", "in the way"}});
    EXPECT_THROW(UPKFolder::UnPackFolder({.bytes = ToBytes(Archive), .outpath = out / ""}), Error);
    EXPECT_THAT(Files::List(out), ElementsAre("data/sub"));
}

TEST(StreamUtils, CopiesInPiecesAndClosesWhatItOwns) {
    const auto source = Make<MemoryStream>(Bytes(300, std::byte{7})), copy = Make<MemoryStream>();
    Bytes buffer(128);
    std::vector<std::int64_t> reports;
    StreamUtils::Copy(source, copy, buffer, [&](std::int64_t, std::int64_t done) { reports.push_back(done); });
    EXPECT_THAT(reports, ElementsAre(128, 256, 300, 300));
    EXPECT_THAT([&] { StreamUtils::Copy(source, copy, std::span(buffer).first(100)); },
                ThrowsMessage<Error>(StrEq("Buffer is too small")));
    EXPECT_THAT([&] { StreamUtils::GzipCompress(source, nullptr, true); }, ThrowsMessage<Error>(StrEq("Null Stream")));

    const auto packed = Make<MemoryStream>(), unpacked = Make<MemoryStream>();
    copy->Seek(0);
    StreamUtils::GzipCompress(copy, packed, false);
    packed->Seek(0);
    StreamUtils::GzipDecompress(packed, unpacked, true);
    EXPECT_EQ(unpacked->GetBytes(), source->GetBytes());
    EXPECT_THROW(packed->GetLength(), Error);
}

}  // namespace
}  // namespace Vuxel::Compress
