// The JSON reader, as the client reads a downloaded document or a text asset: a whole text at once. Then the input as
// a text that was escaped between quotes.

#include "framework/json/JSON.h"
#include "FuzzInput.h"
#include "engine/text/Unicode.h"

namespace {

/// Reading every member turns each list and record that the reader built into text again.
std::size_t Visit(const Halvane::Value& value, int depth = 0) {
    std::size_t count = value.ToString().size();
    if (depth > 64) return count;
    if (const auto record = value.As<Halvane::Data>())
        for (const Halvane::Value& member : record->GetValues()) count += Visit(member, depth + 1);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Halvane::JSON::Parse(text, Halvane::JSON::Callback([](const Engine::Ref<Halvane::Data>& record) {
                                 if (record) Visit(Halvane::Value(record));
                             }));
    } catch (const std::exception&) {
    }
    // Any text, escaped, reads back as itself from between quotes.
    try {
        Engine::ToUtf16(text);
    } catch (const std::exception&) {
        return 0;
    }
    Halvane::JSON::Parse("{\"k\": \"" + Halvane::JSON::Escape(text) + "\"}",
                         Halvane::JSON::Callback([&](const Engine::Ref<Halvane::Data>& record) {
                             if (!record || record->GetString("k") != text) std::abort();
                         }));
    return 0;
}
