// The "pb" module, as the sample's scripts use it. The first byte picks one of the sample's messages, and the rest is
// what the server sent, which is decoded; what decodes must decode the same once encoded. A first byte of 255 makes
// the rest a descriptor set instead, as a bundle holds it, which a state of its own loads.

#include "FuzzInput.h"
#include "LuaModules.h"
#include "engine/system/files/Files.h"

namespace {

constexpr const char* Chunk = R"lua(
    local input = ...
    local names = {"ClubRequest", "Standing", "ClubReply", "SquadRequest", "Player", "SquadReply", "ChatSay",
                   "ChatLine", "ChatJoin", "RewardRequest", "RewardReply", "Notice", "TicketRequest"}
    local name = "brasca." .. names[input:byte(1) % #names + 1]
    local fine, message = pcall(pb.decode, name, input:sub(2))
    if not fine then return end
    local function same(a, b)
        if type(a) ~= "table" or type(b) ~= "table" then return a == b or (a ~= a and b ~= b) end
        for key, value in pairs(a) do if not same(value, b[key]) then return false end end
        for key in pairs(b) do if a[key] == nil then return false end end
        return true
    end
    assert(same(message, pb.decode(name, pb.encode(name, message))), "a decoded message does not survive encoding")
)lua";

constexpr std::uint8_t LoadsDescriptors = 255;

/// Closed at exit, which lets its objects go before the leak check.
Fuzz::LuaModule& Module() {
    static Fuzz::LuaModule module(Engine::CModules::Protobuf, Chunk);
    return module;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    const auto& lua = Module().GetState();
    lua->GetGlobals()->Set("descriptors", Engine::Files::ReadText(BRASCA_SAMPLE "/content/Config/Messages.pb"));
    lua->Run("pb.load(descriptors)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == LoadsDescriptors) {
        const Fuzz::LuaModule fresh(Engine::CModules::Protobuf, "pcall(pb.load, (...):sub(2))");
        fresh.Run(std::string(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    Module().Run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
