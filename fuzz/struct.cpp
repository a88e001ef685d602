// The "struct" module, as scripts call it: the first line is a format, the rest the bytes that it unpacks. What
// unpacks is packed again, and must unpack to the same values.

#include "FuzzInput.h"
#include "LuaModules.h"

namespace {

constexpr const char* Chunk = R"lua(
    local input = ...
    local format, bytes = input:match("^([^\n]*)\n?(.*)$")
    pcall(struct.size, format)
    local unpacked = {pcall(struct.unpack, format, bytes)}
    if not unpacked[1] then return end
    local count = #unpacked - 1
    local values = {unpack(unpacked, 2, count)}
    local fine, packed = pcall(struct.pack, format, unpack(values, 1, count - 1))
    if not fine then return end
    local again = {struct.unpack(format, packed)}
    for i = 1, count - 1 do
        local a, b = values[i], again[i]
        assert(a == b or (a ~= a and b ~= b), "value " .. i .. " does not survive packing")
    end
)lua";

/// Closed at exit, which lets its objects go before the leak check.
Fuzz::LuaModule& Module() {
    static Fuzz::LuaModule module(Engine::CModules::Struct, Chunk);
    return module;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    Module();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Module().Run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
