#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devserver/Messages.h"

namespace DevServer {

/// Nobody is checked here, so nothing is offered to other machines.
inline constexpr char Loopback[] = "127.0.0.1";

/// All that the server knows of the game before anyone plays.
struct World {
    /// Reads the configuration document, and `server/world.json` beside it. An error names the file.
    explicit World(const std::filesystem::path& configFile);

    nlohmann::json config;
    nlohmann::json announcement;
    std::vector<std::string> serverNames;
    std::vector<std::string> bannedAccounts;

    /// The record of `name`, `coins` and `table` that a `ClubReply` is made of.
    nlohmann::json club;
    std::vector<Messages::Player> squad;

    std::string coach, welcome;
    std::vector<std::string> coachReplies;
    /// How many lines a player entering the chat is shown.
    std::size_t chatHistory = 0;

    int reward = 0;
    int ticketPrice = 0;
    std::string notice;
};

}  // namespace DevServer
