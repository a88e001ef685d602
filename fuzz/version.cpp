// Version tables, as the client reads "Version.dat" from its package, its folder or the server. The first byte picks
// the layer: the file as it is (gzip around the record format), or the record format alone, which the target wraps
// in gzip itself, since a mutated gzip stream seldom gets past its checksum.

#include "FuzzInput.h"
#include "framework/Utils.h"
#include "resources/VersionData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(data, size);
    const bool isWrapped = input.TakeByte() & 1;
    const Engine::Bytes file =
        isWrapped ? Halvane::Utils::Compress(input.Rest()) : Engine::Bytes(input.Rest().begin(), input.Rest().end());
    try {
        const auto table = Halvane::VersionData::ReadChecked(file);
        table->GetData()->ForEach([&](const std::string& name, const std::string&) { table->GetVersionItem(name); });
        // A table that was read is written back as it was.
        const auto again = Halvane::VersionData::ReadChecked(table->ToByteArray());
        if (again->GetData()->Count() != table->GetData()->Count()) std::abort();
        table->GetData()->ForEach([&](const std::string& name, const std::string& entry) {
            const std::string* kept = again->GetData()->Find(name);
            if (!kept || *kept != entry) std::abort();
        });
    } catch (const std::exception&) {
    }
    try {
        // The built-in table is read without the check, and looked up later.
        const auto table = Halvane::Make<Halvane::VersionData>(file);
        table->GetVersionItem("ui/home");
    } catch (const std::exception&) {
    }
    return 0;
}
