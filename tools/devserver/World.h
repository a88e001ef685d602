#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"

namespace DevServer {

/// Nobody is checked here, so nothing is offered to other machines.
inline constexpr char Loopback[] = "127.0.0.1";

/// All that the server knows of the game.
struct World {
    /// Reads the configuration document, and `server/world.json` beside it. An error names the file.
    explicit World(const std::filesystem::path& configFile);

    nlohmann::json config;
    nlohmann::json announcement;
    std::vector<std::string> serverNames;
    std::vector<std::string> bannedAccounts;

    /// A `ClubReply` of sample/club.proto.
    Engine::Bytes clubReply;
};

}  // namespace DevServer
