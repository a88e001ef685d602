#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "support/Frames.h"

namespace Testing {

/// The bytes that pairs of hexadecimal digits, a space apart, stand for.
inline std::string Hex(const std::string& digits) {
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 3)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string Framed(const std::string& body) {
    const std::uint32_t length = htonl(static_cast<std::uint32_t>(body.size()));
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

/// A socket on the server's side. While it waits, frames run.
class TcpPeer {
public:
    /// One that listens on a free loopback port.
    TcpPeer() : TcpPeer(0u) {}

    /// One that listens on that loopback port, which may have been in use a moment ago.
    static TcpPeer ListeningOn(std::uint16_t port) { return TcpPeer(static_cast<unsigned>(port)); }

    TcpPeer(TcpPeer&& other) noexcept : _handle(std::exchange(other._handle, -1)), _port(other._port) {}
    ~TcpPeer() { Close(); }

    int GetPort() const { return _port; }

    TcpPeer Accept() const {
        AwaitInput();
        return TcpPeer(accept(_handle, nullptr, nullptr));
    }

    /// A connection waits to be accepted, or bytes or the end to be read.
    bool HasInput() const {
        pollfd wanted{.fd = _handle, .events = POLLIN};
        return poll(&wanted, 1, 0) > 0;
    }

    /// Fewer bytes only when the client has closed.
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t filled = 0;
        while (filled < count) {
            AwaitInput();
            const ssize_t taken = recv(_handle, bytes.data() + filled, count - filled, 0);
            if (taken <= 0) break;
            filled += taken;
        }
        return bytes.substr(0, filled);
    }

    /// Says whether all of it went out.
    bool Write(std::string_view bytes) const {
        return send(_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    void Close() {
        if (_handle >= 0) close(std::exchange(_handle, -1));
    }

private:
    explicit TcpPeer(unsigned port) : TcpPeer(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        if (setsockopt(_handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 || bind(_handle, general, size) != 0 ||
            listen(_handle, 128) != 0 || getsockname(_handle, general, &size) != 0)
            throw std::runtime_error("cannot listen");
        _port = ntohs(address.sin_port);
    }

    explicit TcpPeer(int handle) : _handle(handle) {
        const int on = 1;
        if (setsockopt(_handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) throw std::runtime_error("no socket");
    }

    void AwaitInput() const {
        if (!Frames::Await([this] { return HasInput(); })) throw std::runtime_error("the client is silent");
    }

    int _handle;
    int _port = 0;
};

}  // namespace Testing
