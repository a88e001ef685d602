/*
 * Fills a `World` once, in its constructor, from two JSON files. `ReadRecord` parses a file and
 * hands the record to a lambda, which copies values into the members. `MakeSquad` computes the
 * players from lists of names and positions, with no random source.
 */
#include "devserver/World.h"

#include "engine/core/Error.h"
#include "engine/system/files/Files.h"

namespace DevServer {
namespace {

using nlohmann::json;

void ReadRecord(const std::filesystem::path& file, const std::function<void(const json&)>& take) {
    try {
        // The last `true` lets the files contain comments; the one before it makes bad syntax
        // throw.
        const json record = json::parse(Engine::Files::ReadText(file), nullptr, true, true);
        if (!record.is_object()) throw Engine::Error("{} holds no JSON record", file.string());
        // Runs inside the `try`, so a missing key or wrong type met by `take` is also reported
        // with the file's name.
        take(record);
    } catch (const json::exception& error) {
        throw Engine::Error("{}: {}", file.string(), error.what());
    }
}

/// The same squad on every start: every first name with every last name, and then again.
std::vector<Messages::Player> MakeSquad(const json& squad) {
    const auto first = squad.at("first").get<std::vector<std::string>>();
    const auto last = squad.at("last").get<std::vector<std::string>>();
    const auto positions = squad.at("positions").get<std::vector<std::string>>();
    // The sizes are divisors below, so none may be zero.
    if (first.empty() || last.empty() || positions.empty()) throw Engine::Error("squad: a list of names is empty");

    std::vector<Messages::Player> players(squad.at("size").get<std::size_t>());
    for (std::size_t index = 0; index < players.size(); ++index) {
        // Ratings run from 52 to 92: index 1 gives 52 + 37 = 89, index 2 gives 52 + 74 % 41 = 85.
        // Adding `index / first.size()` shifts the pairing each round: with three names in both
        // lists, index 3 takes first name 0 and last name (1 + 3) % 3 = 1, not index 0's pair
        // again.
        constexpr int LowestRating = 52, RatingSpread = 41;
        players[index] = {
            .id = static_cast<int>(index + 1),
            .name = first[index % first.size()] + ' ' + last[(index / first.size() + index) % last.size()],
            .position = positions[index % positions.size()],
            .rating = LowestRating + static_cast<int>(index * 37 % RatingSpread),
        };
    }
    return players;
}

}  // namespace

World::World(const std::filesystem::path& configFile) {
    ReadRecord(configFile, [this](const json& record) { config = record; });
    ReadRecord(configFile.parent_path() / "server/world.json", [this](const json& record) {
        announcement = record.at("announcement");
        record.at("servers").get_to(serverNames);
        record.at("banned").get_to(bannedAccounts);
        club = record.at("club");
        // The result is dropped on purpose: a missing or textual `coins` throws here, at start.
        club.at("coins").get<int>();
        squad = MakeSquad(record.at("squad"));
        const json& chat = record.at("chat");
        chat.at("coach").get_to(coach);
        chat.at("welcome").get_to(welcome);
        chat.at("replies").get_to(coachReplies);
        chat.at("history").get_to(chatHistory);
        record.at("reward").get_to(reward);
        record.at("ticketPrice").get_to(ticketPrice);
        record.at("notice").get_to(notice);
    });
}

}  // namespace DevServer
