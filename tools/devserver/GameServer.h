#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

#include "devserver/World.h"

namespace DevServer {

/// Answers the sample's messages on a free TCP port, from a thread of its own.
class GameServer {
public:
    explicit GameServer(const World& world);
    ~GameServer() { _context.stop(); }

    int GetPort() const { return _port; }

private:
    void Accept();

    const World& _world;
    asio::io_context _context;
    asio::ip::tcp::acceptor _acceptor;
    int _port;
    std::jthread _thread;
};

}  // namespace DevServer
