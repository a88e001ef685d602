#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <deque>
#include <thread>

#include "devserver/World.h"

namespace DevServer {

class Connection;

/// What the players on the server share: the dressing room's chat. Only the server's thread touches it.
struct Room {
    /// Gives each connection that is still open the frame.
    void Broadcast(const Engine::Bytes& frame);

    std::vector<std::weak_ptr<Connection>> members;
    std::deque<Messages::ChatLine> history;
};

/// Answers the sample's messages on a free TCP port, from a thread of its own.
class GameServer {
public:
    explicit GameServer(const World& world);
    ~GameServer() { _context.stop(); }

    int GetPort() const { return _port; }

private:
    void Accept();

    const World& _world;
    Room _room;
    asio::io_context _context;
    asio::ip::tcp::acceptor _acceptor;
    int _port;
    std::jthread _thread;
};

}  // namespace DevServer
