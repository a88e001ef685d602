/*
 * Converts the server's structs and JSON records to wire messages, and client messages back to
 * plain values, field by field. A nested message is serialized first and added as bytes, once per
 * element where a field repeats. Decoders look fields up by number and fall back to empty text or
 * 0. No state is kept between calls.
 */
#include "devserver/Messages.h"

#include "engine/system/codecs/WireMessage.h"

namespace DevServer::Messages {
namespace {

using Engine::AsBytes, Engine::WireMessage, nlohmann::json;

// The enumerators here and below are field numbers on the wire and count up from the first, so
// Played is 2 and Points is 3. Inserting one in the middle would renumber those after it and break
// clients.
enum StandingField { StandingClub = 1, Played, Points };
enum ClubReplyField { Name = 1, Coins, Table };
enum PlayerField { PlayerId = 1, PlayerName, Position, Rating };
enum ChatLineField { Sender = 1, Text, IsNotice, Voice, Milliseconds };
enum ChatSayField { SaidText = 1, SaidVoice, SaidMilliseconds };
enum RewardField { Amount = 1, RewardCoins };

// Negative numbers travel as ten-byte varints.
std::uint64_t AsVarint(std::int64_t value) {
    // Widening to 64 bits keeps the sign: -1 becomes 2^64 - 1, and 64 bits at seven per byte take
    // ten bytes.
    return static_cast<std::uint64_t>(value);
}

Engine::Bytes EncodeStanding(const json& standing) {
    WireMessage message;
    // at() throws for a missing key and get() for a value of the wrong kind, so a broken record
    // gives no half-filled message.
    message.AddBytes(StandingClub, AsBytes(standing.at("club").get<std::string>()));
    message.AddVarint(Played, AsVarint(standing.at("played").get<std::int32_t>()));
    message.AddVarint(Points, AsVarint(standing.at("points").get<std::int32_t>()));
    return message.Serialize();
}

Engine::Bytes EncodePlayer(const Player& player) {
    WireMessage message;
    message.AddVarint(PlayerId, AsVarint(player.id));
    message.AddBytes(PlayerName, AsBytes(player.name));
    message.AddBytes(Position, AsBytes(player.position));
    message.AddVarint(Rating, AsVarint(player.rating));
    return message.Serialize();
}

}  // namespace

Engine::Bytes EncodeClub(const json& club, int coins) {
    WireMessage message;
    message.AddBytes(Name, AsBytes(club.at("name").get<std::string>()));
    message.AddVarint(Coins, AsVarint(coins));
    for (const json& standing : club.at("table")) message.AddBytes(Table, EncodeStanding(standing));
    return message.Serialize();
}

Engine::Bytes EncodeSquad(const std::vector<Player>& players) {
    constexpr int PlayersField = 1;
    WireMessage message;
    // An empty squad adds no field and gives an empty message.
    for (const Player& player : players) message.AddBytes(PlayersField, EncodePlayer(player));
    return message.Serialize();
}

Engine::Bytes EncodeChatLine(const ChatLine& line) {
    WireMessage message;
    message.AddBytes(Sender, AsBytes(line.sender));
    message.AddBytes(Text, AsBytes(line.text));
    // A false flag is left out, which protobuf readers take as false.
    if (line.notice) message.AddVarint(IsNotice, 1);
    // Voice and duration travel together, so a text line carries neither.
    if (!line.voice.empty()) {
        message.AddBytes(Voice, AsBytes(line.voice));
        message.AddVarint(Milliseconds, AsVarint(line.milliseconds));
    }
    return message.Serialize();
}

// The amount is the change and the coins are the balance after it. A purchase of 90 that leaves 10
// is sent as -90 and 10.
Engine::Bytes EncodeReward(int amount, int coins) {
    WireMessage message;
    message.AddVarint(Amount, AsVarint(amount));
    message.AddVarint(RewardCoins, AsVarint(coins));
    return message.Serialize();
}

Engine::Bytes EncodeNotice(const std::string& text) {
    constexpr int TextField = 1;
    WireMessage message;
    message.AddBytes(TextField, AsBytes(text));
    return message.Serialize();
}

ChatLine DecodeChatSay(Engine::ByteSpan bytes) {
    const WireMessage message(bytes);
    const auto text = [&](int field) {
        const std::optional<Engine::Bytes> found = message.FindBytes(field);
        return found ? std::string(Engine::AsText(*found)) : std::string();
    };
    // The cast keeps the low 32 bits, which turns the varint 2^64 - 1 back into -1. Ranges are not
    // checked here; Say refuses a voice line whose duration is not positive.
    const auto milliseconds = static_cast<std::int32_t>(message.FindVarint(SaidMilliseconds).value_or(0));
    return {.text = text(SaidText), .voice = text(SaidVoice), .milliseconds = milliseconds};
}

int DecodeCount(Engine::ByteSpan bytes) {
    constexpr int CountField = 1;
    // A missing count and a sent 0 look the same, and Buy charges for neither.
    return static_cast<int>(static_cast<std::int32_t>(WireMessage(bytes).FindVarint(CountField).value_or(0)));
}

std::string DecodeText(Engine::ByteSpan bytes) {
    constexpr int TextField = 1;
    const std::optional<Engine::Bytes> text = WireMessage(bytes).FindBytes(TextField);
    return text ? std::string(Engine::AsText(*text)) : std::string();
}

}  // namespace DevServer::Messages
