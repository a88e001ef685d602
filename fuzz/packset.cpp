// Pack sets, as the first start unpacks the one in the application package. The first byte says how many files the
// index claims; the rest is the first file, before scrambling, and the others are missing.

#include <chrono>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/files/Files.h"
#include "framework/binary/ByteBuffer.h"
#include "resources/AssetBundlePacker.h"

namespace {

using Tovarin::Qor::AssetBundlePacker;

/// Removed at exit.
Fuzz::Folder& TheFolder() {
    static Fuzz::Folder folder;
    return folder;
}

void WriteScrambled(const AssetBundlePacker& packer, const std::string& file, Engine::Bytes bytes) {
    Engine::Files::Replace(TheFolder() / "set" / file, packer.Encode(bytes), Engine::Durability::Deferred);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    TheFolder();
    std::filesystem::create_directory(TheFolder() / "set");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(data, size);
    const auto packer = Engine::Make<AssetBundlePacker>();
    Halvane::ByteBuffer index;
    index.WriteInt(input.TakeByte() % 4);
    index.WriteInt(static_cast<std::int32_t>(input.Rest().size()));
    WriteScrambled(*packer, "0.dat", index.ToBytes());
    WriteScrambled(*packer, "1.dat", Engine::Bytes(input.Rest().begin(), input.Rest().end()));

    std::filesystem::remove_all(TheFolder() / "out");
    const auto info = packer->Unpack(TheFolder() / "set", TheFolder() / "out")->GetProgressInfo();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (info->progress < 1) {
        if (std::chrono::steady_clock::now() > deadline) {
            fprintf(stderr, "the unpacking does not end\n");
            std::abort();
        }
        Engine::FrameLoop::Step();
    }
    if (packer->GetOutcome() == AssetBundlePacker::Outcome::Unfinished) std::abort();
    TheFolder().RequireOnly(std::filesystem::exists(TheFolder() / "out") ? std::set<std::string>{"set", "out"}
                                                                         : std::set<std::string>{"set"});
    return 0;
}
