// UPK archives, unpacked from memory into a folder, as a script unpacks a downloaded one: the output path is the
// folder with its closing slash, since each file goes to the output path immediately followed by its own.

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "resources/compress/UPKFolder.h"

namespace {

/// Removed at exit.
Fuzz::Folder& TheFolder() {
    static Fuzz::Folder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    TheFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vuxel::Compress::Info::FileChangeInfo job;
    job.bytes.assign(reinterpret_cast<const std::byte*>(data), reinterpret_cast<const std::byte*>(data) + size);
    job.outpath = TheFolder() / "out/";
    try {
        Vuxel::Compress::UPKFolder::UnPackFolder(job);
    } catch (const std::exception&) {
        // A failure leaves no part of the output.
        if (std::filesystem::exists(TheFolder() / "out") && !std::filesystem::is_empty(TheFolder() / "out"))
            std::abort();
    }
    TheFolder().RequireOnly(std::filesystem::exists(TheFolder() / "out") ? std::set<std::string>{"out"}
                                                                         : std::set<std::string>{});
    std::filesystem::remove_all(TheFolder() / "out");
    return 0;
}
