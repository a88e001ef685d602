#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Bytes.h"

namespace Engine {

/// One outgoing TCP connection over IPv4, served by a worker of its own. Any thread may use it, and nothing blocks.
class TcpSocket {
public:
    struct Options {
        std::size_t largestRead;
        bool noDelay;

        /// The system's send and receive time-out. Reads and writes wait for readiness, so idleness never trips it.
        std::chrono::seconds timeOut;

        /// How long closing goes on sending what was written before.
        std::chrono::seconds linger;
    };

    /// Called on the worker, one at a time. A call that has begun may outlast the socket; none begins after it.
    struct Listener {
        std::function<void()> onConnected;

        /// The bytes are valid only during the call. With none, the peer has ended the stream.
        std::function<void(ByteSpan)> onRead;

        /// Once for each `Write`.
        std::function<void()> onWritten;
        std::function<void(const std::string& cause)> onReadFailed;
        std::function<void(const std::string& cause)> onWriteFailed;
    };

    /// Starts connecting, and throws when that cannot start. A connect that fails later is not reported.
    TcpSocket(const std::string& host, int port, const Options& options, Listener listener);
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    /// From just before `onConnected` until just after the end or a failure is reported.
    bool IsConnected() const;

    /// Each block reaches the wire whole, after those before it. Only for a socket that has connected.
    void Write(Bytes bytes);

    /// No read begins from now until `ResumeReading`, also none after connecting, so that the peer's sends wait in
    /// TCP. One that has begun still ends with `onRead`.
    void PauseReading();
    void ResumeReading();

private:
    class Link;

    std::shared_ptr<Link> _link;
};

}  // namespace Engine
