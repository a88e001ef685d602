// Writes a seed corpus for each target into the folder that it is given, from the sample's content and through the
// client's own writers, so that every seed is a real file of its kind.

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/assets/BundleArchive.h"
#include "engine/script/CModules.h"
#include "engine/script/LuaState.h"
#include "engine/system/files/Files.h"
#include "framework/Utils.h"
#include "net/Envelope.h"
#include "net/FrameCutter.h"
#include "resources/AssetBundlePacker.h"
#include "resources/VersionData.h"
#include "resources/compress/UPKFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Bytes, Engine::Files;

const fs::path Sample = BRASCA_SAMPLE;

// One run's output, with a folder below the root for each target. The writers share one instance
// by reference, because a second one on the same root would clear what the first had written.
class Corpus {
public:
    explicit Corpus(fs::path root) : _root(std::move(root)) {}

    /// A target whose first byte picks a mode is given it in front. The first seed of a target replaces those of an
    /// earlier run, which could be of a sample that has changed since.
    void Write(const std::string& target, Bytes bytes, std::optional<std::uint8_t> mode = {}) {
        // A mode of 0 still adds its byte: the test is whether a mode was given, not its value.
        if (mode) bytes.insert(bytes.begin(), static_cast<std::byte>(*mode));
        // The insertion succeeds just once per target, so later seeds of the same run do not wipe
        // earlier ones.
        if (_written.insert(target).second) fs::remove_all(_root / target);
        Files::Replace(_root / target / fmt::format("sample-{}", ++_count), bytes, Engine::Durability::Deferred);
    }

    const fs::path& GetRoot() const { return _root; }

private:
    fs::path _root;
    std::set<std::string> _written;
    // Shared by all targets, so the numbers run on from one target's folder to the next.
    int _count = 0;
};

// The ending is compared with the end of the whole path, and an empty one matches every regular
// file.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps each seed's number the same while the
    // content is unchanged.
    std::sort(files.begin(), files.end());
    return files;
}

void WriteJson(Corpus& corpus) {
    corpus.Write("json", Files::Read(Sample / "config.json"));
    for (const fs::path& file : FilesBelow(Sample / "content/UI/Login", ".json"))
        corpus.Write("json", Files::Read(file));
}

void WriteVersionTables(Corpus& corpus) {
    Halvane::VersionData table;
    table.Update("ui/login", {.version = 3, .fileSize = 2048, .md5Hash = "0123456789abcdef0123456789abcdef"});
    table.Update("loginentrancepanel.template.json", {.version = 3, .fileSize = 2048, .assetBundlePath = "UI/Login"});
    table.Update("ui/home", {.version = 1, .fileSize = 10, .md5Hash = "ffffffffffffffffffffffffffffffff"});
    corpus.Write("version", table.ToByteArray(), 0);
    corpus.Write("version", Halvane::Utils::Serialize(Halvane::Value(table.GetData())), 1);
}

void WriteBundles(Corpus& corpus) {
    for (const char* folder : {"UI/Login", "Config"}) {
        std::map<std::string, Bytes> files;
        // Names are kept relative to the content folder, so a file in UI/Login keeps that prefix
        // inside the bundle.
        for (const fs::path& file : FilesBelow(Sample / "content" / folder, ""))
            files[fs::relative(file, Sample / "content").string()] = Files::Read(file);
        corpus.Write("bundle", Engine::BundleArchive::Pack(folder, files), 0);
    }
    // Mode 1 makes the target pack the bytes into a bundle itself, so the template goes in as it
    // is.
    for (const fs::path& file : FilesBelow(Sample / "content/UI/Login", ".template.json"))
        corpus.Write("bundle", Files::Read(file), 1);
}

void WriteArchives(Corpus& corpus, const fs::path& scratch) {
    const fs::path source = Sample / "content/Languages";
    Vuxel::Compress::UPKFolder::PackFolder(source.string(), (scratch / "languages.upk").string());
    corpus.Write("upk", Files::Read(scratch / "languages.upk"));

    const auto packer = Engine::Make<Tovarin::Qor::AssetBundlePacker>();
    packer->Pack(source, scratch / "set", 1 << 20);
    Bytes first = Files::Read(scratch / "set/1.dat");
    // The target encodes the bytes again before it unpacks them, so they are decoded here;
    // otherwise they would be scrambled twice. The leading 1 makes its index claim one file (1 %
    // 4), the one it writes.
    corpus.Write("packset", packer->Decode(first), 1);
}

void WriteFrames(Corpus& corpus) {
    Bytes stream;
    // In each body that is not empty, the second byte is the length of the text after it: 5 for
    // "token", 4 for "news".
    for (const auto& [code, body] : {std::pair{1001, "\x0a\x05token"}, {1006, "\x0a\x04news"}, {1002, ""}}) {
        Tovarin::Qor::Protobuf::Envelope envelope;
        envelope.code = static_cast<std::uint32_t>(code);
        envelope.data = Engine::ToBytes(body);
        const Bytes frame = Halvane::FrameCutter::MakeFrame(envelope.Serialize(), Halvane::EndianType::BigEndian);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    corpus.Write("frames", stream, 0);
    // Both modes are even, which the target reads as big-endian, matching the frames above. 0
    // feeds the stream in pieces of 1 byte, 14 in pieces of (14 >> 1) + 1 = 8.
    corpus.Write("frames", stream, 14);
}

void WriteMessages(Corpus& corpus) {
    const auto lua = Engine::Make<Engine::LuaState>();
    lua->Open(Engine::CModules::Protobuf);
    lua->GetGlobals()->Set("descriptors", Files::ReadText(Sample / "content/Config/Messages.pb"));
    lua->Run("pb.load(descriptors)");
    // Each begins with the byte that picks its message in the target.
    for (const char* message : {
             R"(2, "ClubReply", {name = "Brasca", coins = 120, table = {{club = "Brasca", played = 3, points = 7}}})",
             R"(4, "Player", {id = 9, name = "Ana", position = "FW", rating = 81})",
             R"(7, "ChatLine", {sender = "coach", text = "<b>go</b>", notice = true, milliseconds = 1200})",
             R"(10, "RewardReply", {amount = -30, coins = 90})",
         }) {
        // The message fills the single placeholder as an argument, so the braces of its Lua table
        // are not read as format fields. The script puts the picking byte in front itself, hence
        // no mode in the write below.
        const std::string bytes = lua->Run(fmt::format(R"(
            local function encode(pick, name, message) return string.char(pick) .. pb.encode("brasca." .. name, message) end
            return encode({}))",
                                                       message))
                                      .ToString();
        corpus.Write("pb", Engine::ToBytes(bytes));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    try {
        Engine::Log::SetPrinting(false);
        Corpus corpus(argv[1]);
        const fs::path scratch = corpus.GetRoot() / ".scratch";
        // A run that failed leaves its scratch folder behind, since the removal at the end is
        // skipped by an exception.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        WriteJson(corpus);
        WriteVersionTables(corpus);
        WriteBundles(corpus);
        WriteArchives(corpus, scratch);
        WriteFrames(corpus);
        WriteMessages(corpus);
        fs::remove_all(scratch);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
