#include "devserver/World.h"

#include "engine/core/Error.h"
#include "engine/system/codecs/WireMessage.h"
#include "engine/system/files/Files.h"

namespace DevServer {
namespace {

using Engine::AsBytes, Engine::WireMessage, nlohmann::json;

enum StandingField { Club = 1, Played, Points };
enum ClubReplyField { Name = 1, Coins, Table };

void ReadRecord(const std::filesystem::path& file, const std::function<void(const json&)>& take) {
    try {
        const json record = json::parse(Engine::Files::ReadText(file), nullptr, true, true);
        if (!record.is_object()) throw Engine::Error("{} holds no JSON record", file.string());
        take(record);
    } catch (const json::exception& error) {
        throw Engine::Error("{}: {}", file.string(), error.what());
    }
}

Engine::Bytes EncodeStanding(const json& standing) {
    WireMessage message;
    message.AddBytes(Club, AsBytes(standing.at("club").get<std::string>()));
    message.AddVarint(Played, standing.at("played").get<std::int32_t>());
    message.AddVarint(Points, standing.at("points").get<std::int32_t>());
    return message.Serialize();
}

Engine::Bytes EncodeClub(const json& club) {
    WireMessage message;
    message.AddBytes(Name, AsBytes(club.at("name").get<std::string>()));
    message.AddVarint(Coins, club.at("coins").get<std::int32_t>());
    for (const json& standing : club.at("table")) message.AddBytes(Table, EncodeStanding(standing));
    return message.Serialize();
}

}  // namespace

World::World(const std::filesystem::path& configFile) {
    ReadRecord(configFile, [this](const json& record) { config = record; });
    ReadRecord(configFile.parent_path() / "server/world.json", [this](const json& record) {
        announcement = record.at("announcement");
        record.at("servers").get_to(serverNames);
        record.at("banned").get_to(bannedAccounts);
        clubReply = EncodeClub(record.at("club"));
    });
}

}  // namespace DevServer
