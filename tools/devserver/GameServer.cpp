#include "devserver/GameServer.h"

#include <asio/write.hpp>

#include "net/Envelope.h"
#include "net/FrameCutter.h"

namespace DevServer {
namespace {

using asio::ip::tcp, Halvane::FrameCutter;

constexpr std::uint32_t ClubMessage = 1001;
constexpr auto ByteOrder = Halvane::EndianType::BigEndian;

/// One client. It lives for as long as a read or a write is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const World& world) : _socket(std::move(socket)), _world(world) {}

    void Read() {
        _socket.async_read_some(asio::buffer(_input),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (!error) self->OnRead(count);
                                });
    }

private:
    void OnRead(std::size_t count) {
        _output.clear();
        try {
            _cutter.Feed(std::span(_input).first(count), [this](const Engine::Bytes& body) { Answer(body); });
        } catch (const std::exception& error) {
            return fmt::print("dropped a client: {}\n", error.what());
        }
        asio::async_write(_socket, asio::buffer(_output),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (!error) self->Read();
                          });
    }

    void Answer(Engine::ByteSpan body) {
        Tovarin::Qor::Protobuf::Envelope envelope;
        envelope.Deserialize(body);
        const bool isKnown = envelope.code == ClubMessage;
        fmt::print("message {}{}\n", envelope.code, isKnown ? "" : " is unknown");
        if (!isKnown) return;

        envelope.data = _world.clubReply;
        const Engine::Bytes frame = FrameCutter::MakeFrame(envelope.Serialize(), ByteOrder);
        _output.insert(_output.end(), frame.begin(), frame.end());
    }

    tcp::socket _socket;
    const World& _world;
    FrameCutter _cutter{ByteOrder};
    std::array<std::byte, 4096> _input;
    Engine::Bytes _output;
};

}  // namespace

GameServer::GameServer(const World& world)
    : _world(world),
      _acceptor(_context, {asio::ip::make_address(Loopback), 0}),
      _port(_acceptor.local_endpoint().port()) {
    Accept();
    _thread = std::jthread([this] { _context.run(); });
}

void GameServer::Accept() {
    _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (!error) std::make_shared<Connection>(std::move(socket), _world)->Read();
        Accept();
    });
}

}  // namespace DevServer
