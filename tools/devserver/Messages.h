#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Bytes.h"

/// The wire forms of the sample's messages (sample/club.proto), written and read without its descriptors.
namespace DevServer::Messages {

/// The message ids; each exchange uses its id both ways.
enum Id : std::uint32_t {
    Club = 1001,
    Squad = 1002,
    Chat = 1003,
    ChatJoin = 1004,
    Reward = 1005,
    Notice = 1006,
    Tickets = 1007
};

struct Player {
    int id = 0;
    std::string name, position;
    int rating = 0;
};

struct ChatLine {
    std::string sender, text;
    bool notice = false;
    std::string voice;
    int milliseconds = 0;
};

/// A `ClubReply` from a record of `name`, `coins` and `table`, whose coins may be replaced.
Engine::Bytes EncodeClub(const nlohmann::json& club, int coins);
Engine::Bytes EncodeSquad(const std::vector<Player>& players);
Engine::Bytes EncodeChatLine(const ChatLine& line);
Engine::Bytes EncodeReward(int amount, int coins);
Engine::Bytes EncodeNotice(const std::string& text);

/// The text field of a `ClubRequest` or a `ChatSay`; empty when it is missing. Throws when the bytes are no message.
std::string DecodeText(Engine::ByteSpan bytes);

/// A `ChatSay` as the line that everyone hears, still without its sender.
ChatLine DecodeChatSay(Engine::ByteSpan bytes);

/// The count of a `TicketRequest`; 0 when it is missing. Throws when the bytes are no message.
int DecodeCount(Engine::ByteSpan bytes);

}  // namespace DevServer::Messages
