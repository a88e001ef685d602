/*
 * Runs an asynchronous TCP server in which each client is a Connection that cuts its input into
 * frames, decodes the envelopes and picks an answer by message code. Answers wait in a queue per
 * connection and are written one at a time. Once the constructor has started the thread, the
 * handlers run on it alone, so the room and the connections need no locks. Chat passes through the
 * shared room, while coins belong to one connection and start afresh with the next.
 */
#include "devserver/GameServer.h"

#include <asio/write.hpp>

#include "net/Envelope.h"
#include "net/FrameCutter.h"

namespace DevServer {

using asio::ip::tcp, Halvane::FrameCutter, Messages::ChatLine;

namespace {

constexpr auto ByteOrder = Halvane::EndianType::BigEndian;
constexpr char AccountPrefix[] = "user-";

/// Longer lines are not passed on; the client's input field stops well before.
constexpr std::size_t LongestLine = 512;

/// About a minute of voice.
constexpr std::size_t LongestVoice = 1 << 20;

Engine::Bytes MakeFrame(std::uint32_t code, Engine::Bytes data) {
    Tovarin::Qor::Protobuf::Envelope envelope;
    envelope.code = code;
    envelope.data = std::move(data);
    return FrameCutter::MakeFrame(envelope.Serialize(), ByteOrder);
}

}  // namespace

/// One client. It lives for as long as a read or a write is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const World& world, Room& room)
        : _socket(std::move(socket)), _world(world), _room(room), _coins(world.club.at("coins").get<int>()) {}

    // The handler's shared pointer keeps the connection alive, so the object must already be owned
    // by one. After an error no new read starts, and the connection goes away once no write holds
    // it either.
    void Read() {
        _socket.async_read_some(asio::buffer(_input),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (!error) self->OnRead(count);
                                });
    }

    /// Writes the frame after those before it.
    void Post(Engine::Bytes frame) {
        _outgoing.push_back(std::move(frame));
        // A size of one means that no write was under way, because a frame stays in front until it
        // is written. A second frame posted meanwhile is picked up by the completion handler;
        // starting it here would mix the bytes of two writes.
        if (_outgoing.size() == 1) WriteNext();
    }

private:
    void OnRead(std::size_t count) {
        try {
            // A read may end in the middle of a frame, so the cutter is a member that lasts from
            // one read to the next.
            _cutter.Feed(std::span(_input).first(count), [this](const Engine::Bytes& body) { Answer(body); });
        } catch (const std::exception& error) {
            // Returning without another Read is what drops the client. It covers bad frames as
            // well as messages that fail to decode.
            return fmt::print("dropped a client: {}\n", error.what());
        }
        Read();
    }

    void WriteNext() {
        // The buffer refers to the front element and does not copy it. Appending to a deque leaves
        // references to its elements valid, so Post may add frames during the write.
        asio::async_write(_socket, asio::buffer(_outgoing.front()),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (error) return;
                              self->_outgoing.pop_front();
                              if (!self->_outgoing.empty()) self->WriteNext();
                          });
    }

    void Answer(Engine::ByteSpan body) {
        Tovarin::Qor::Protobuf::Envelope envelope;
        envelope.Deserialize(body);
        // Missing data is read as an empty message, which gives an empty token or a count of 0.
        const Engine::ByteSpan data = envelope.data ? Engine::ByteSpan(*envelope.data) : Engine::ByteSpan();
        switch (envelope.code) {
            case Messages::Club: return AnswerClub(Messages::DecodeText(data));
            case Messages::Squad: return Reply(Messages::Squad, Messages::EncodeSquad(_world.squad));
            case Messages::Chat: return Say(Messages::DecodeChatSay(data));
            case Messages::ChatJoin: return Join();
            case Messages::Reward: return Claim();
            case Messages::Tickets: return Buy(Messages::DecodeCount(data));
            default: fmt::print("message {} is unknown\n", envelope.code);
        }
    }

    void Reply(Messages::Id id, Engine::Bytes data) {
        fmt::print("message {}\n", static_cast<std::uint32_t>(id));
        Post(MakeFrame(id, std::move(data)));
    }

    void AnswerClub(const std::string& token) {
        // The array's size counts the closing zero, hence the minus one: "user-" has size 6, so
        // five characters go and "user-ann" becomes "ann". Site's LogIn gives out codes with this
        // prefix. Other tokens leave the account as it was.
        if (token.starts_with(AccountPrefix)) _account = token.substr(std::size(AccountPrefix) - 1);
        Reply(Messages::Club, Messages::EncodeClub(_world.club, _coins));
        if (!_world.notice.empty()) Reply(Messages::Notice, Messages::EncodeNotice(_world.notice));
    }

    void Join() {
        const auto isSelf = [this](const std::weak_ptr<Connection>& member) { return member.lock().get() == this; };
        // The room holds weak pointers, so membership does not keep a closed connection alive.
        // Joining twice adds no second entry but sends the history again.
        if (std::ranges::none_of(_room.members, isSelf)) _room.members.push_back(weak_from_this());
        for (const ChatLine& line : _room.history) Reply(Messages::ChatJoin, Messages::EncodeChatLine(line));
        Reply(Messages::ChatJoin,
              Messages::EncodeChatLine({.sender = _world.coach, .text = _world.welcome, .notice = true}));
    }

    void Say(ChatLine line) {
        const bool isVoice = !line.voice.empty();
        // Sizes are in bytes. A voice line needs a positive duration, a text line must have 1 to
        // 512 bytes, and a line that fails is dropped without an answer.
        if (isVoice ? line.voice.size() > LongestVoice || line.milliseconds <= 0
                    : line.text.empty() || line.text.size() > LongestLine)
            return;
        // The text beside a voice was not measured above, so it must not be passed on.
        if (isVoice) line.text.clear();
        line.sender = _account;
        _room.history.push_back(line);
        while (_room.history.size() > _world.chatHistory) _room.history.pop_front();
        fmt::print("message {}\n", static_cast<std::uint32_t>(Messages::Chat));
        // This reaches members of the room, including the speaker if it has joined.
        _room.Broadcast(MakeFrame(Messages::Chat, Messages::EncodeChatLine(line)));

        if (_world.coachReplies.empty()) return;
        // The replies take turns per connection: with two of them the indexes run 0, 1, 0. They go
        // to the speaker alone and stay out of the history.
        const std::string& reply = _world.coachReplies[_replies++ % _world.coachReplies.size()];
        Reply(Messages::Chat, Messages::EncodeChatLine({.sender = _world.coach, .text = reply, .notice = true}));
    }

    void Claim() {
        _coins += _world.reward;
        Reply(Messages::Reward, Messages::EncodeReward(_world.reward, _coins));
    }

    void Buy(int count) {
        // The product is taken in 64 bits so that a huge count cannot wrap round to a small cost.
        // With 100 coins and a price of 30, a count of 3 costs 90 and leaves 10; a count of 4
        // costs 120, so the answer has amount 0 and the coins unchanged.
        const std::int64_t cost = std::int64_t{count} * _world.ticketPrice;
        const bool isCovered = count > 0 && cost <= _coins;
        if (isCovered) _coins -= static_cast<int>(cost);
        Reply(Messages::Reward, Messages::EncodeReward(isCovered ? -static_cast<int>(cost) : 0, _coins));
    }

    tcp::socket _socket;
    const World& _world;
    Room& _room;
    FrameCutter _cutter{ByteOrder};
    std::array<std::byte, 4096> _input;
    std::deque<Engine::Bytes> _outgoing;
    std::string _account = "Guest";
    int _coins;
    std::size_t _replies = 0;
};

void Room::Broadcast(const Engine::Bytes& frame) {
    // Expired members must go first, as the loop below uses the result of lock() unchecked.
    std::erase_if(members, [](const std::weak_ptr<Connection>& member) { return member.expired(); });
    for (const std::weak_ptr<Connection>& member : members) member.lock()->Post(frame);
}

GameServer::GameServer(const World& world)
    : _world(world),
      _acceptor(_context, {asio::ip::make_address(Loopback), 0}),
      _port(_acceptor.local_endpoint().port()) {
    // The first accept is queued before the thread starts, since run() returns at once when there
    // is no work.
    Accept();
    // The destructor stops the context; then the thread, being the last member, is joined before
    // the members that its handlers use are destroyed.
    _thread = std::jthread([this] { _context.run(); });
}

void GameServer::Accept() {
    _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (!error) std::make_shared<Connection>(std::move(socket), _world, _room)->Read();
        // Accepting again even after an error keeps the server open and gives run() work to wait
        // for.
        Accept();
    });
}

}  // namespace DevServer
