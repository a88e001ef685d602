/*
 * Runs one connection on an Asio context that a single worker drives: it resolves the host, tries
 * the addresses in turn, then reads in a loop while queued blocks are written. Calls from outside
 * only use atomic flags or post work to that context, so the socket, the timer and the queue are
 * touched by the worker alone and need no lock. Shut cancels what is pending, after which the
 * context runs out of work and the worker's run ends.
 */
#include "engine/system/sockets/TcpSocket.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <limits>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace Engine {

using asio::ip::tcp;

/// The connection itself, which the worker keeps until its last operation is over. The private part is the worker's.
class TcpSocket::Link {
public:
    Link(const Options& options, Listener listener)
        : _options(options), _listener(std::move(listener)), _readBuffer(options.largestRead) {}

    void Run(const std::string& host, int port, const std::stop_token& stop) {
        const std::stop_callback closeOnQuit(stop, [this] { Close(); });
        // The error is not looked at: a failed lookup gives an empty list, whose begin equals the
        // end iterator, so Connect shuts down at once.
        _resolver.async_resolve(tcp::v4(), host, std::to_string(port), tcp::resolver::numeric_service,
                                [this](std::error_code, const Addresses& found) { Connect(found.begin()); });
        _context.run();
    }

    bool IsConnected() const { return _isConnected; }

    void Write(Bytes bytes) {
        asio::post(_context, [this, bytes = std::move(bytes)]() mutable {
            _writes.push_back(std::move(bytes));
            // With more than one block queued, a write is under way, and its handler goes on to
            // the next.
            if (_writes.size() == 1) WriteOldest();
        });
    }

    void PauseReading() { _isReadingPaused = true; }

    void ResumeReading() {
        _isReadingPaused = false;
        asio::post(_context, [this] {
            // A pause may have come since this was posted, and of two resumes only the first finds
            // the parked flag set, so no second read is started beside the first.
            if (_isReadingPaused || !std::exchange(_isParked, false)) return;
            _parkedWork.reset();
            Read();
        });
    }

    void Close() {
        // Set here rather than on the worker, so that callbacks not yet begun are suppressed
        // without waiting for it.
        _isSilent = true;
        asio::post(_context, [this] {
            if (_writes.empty() || !_socket.is_open()) return Shut();
            _lingering.expires_after(_options.linger);
            _lingering.async_wait([this](std::error_code) { Shut(); });
            // Lets WriteOldest shut down as soon as the queue is empty, rather than when the timer
            // ends.
            _isLingering = true;
        });
    }

private:
    using Addresses = tcp::resolver::results_type;

    /// Tries this address, and then the ones after it.
    void Connect(const Addresses::const_iterator& address) {
        if (_isSilent || address == Addresses::const_iterator()) return Shut();
        std::error_code ignored;
        // A socket whose connect failed is closed so that the next attempt opens a fresh one.
        _socket.close(ignored);
        _socket.async_connect(*address, [this, address](std::error_code error) {
            if (error) return Connect(std::next(address));
            ApplyOptions();
            _isConnected = true;
            Tell(_listener.onConnected);
            Read();
        });
    }

    /// A connection that refuses them still works, or else its first read fails.
    void ApplyOptions() {
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(_options.noDelay), ignored);
        _socket.set_option(tcp::socket::linger(true, static_cast<int>(_options.linger.count())), ignored);
        const timeval timeOut{.tv_sec = _options.timeOut.count()};
        for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
            setsockopt(_socket.native_handle(), SOL_SOCKET, option, &timeOut, sizeof timeOut);
    }

    /// A paused socket has nothing under way, so the worker is told to wait rather than to end.
    void Read() {
        if (_isReadingPaused) {
            _isParked = true;
            _parkedWork.emplace(_context.get_executor());
            return;
        }
        _socket.async_read_some(asio::buffer(_readBuffer), [this](std::error_code error, std::size_t count) {
            // The end of the stream is no failure: it comes with a count of 0, so onRead gets an
            // empty span before the shutdown.
            if (error && error != asio::error::eof) return Fail(_listener.onReadFailed, error);
            Tell(_listener.onRead, ByteSpan(_readBuffer).first(count));
            error ? Shut() : Read();
        });
    }

    void WriteOldest() {
        // Asio does not own the bytes, so the block stays in the queue until the handler runs;
        // appending to a deque leaves its elements in place.
        asio::async_write(_socket, asio::buffer(_writes.front()), [this](std::error_code error, std::size_t) {
            if (error) return Fail(_listener.onWriteFailed, error);
            _writes.pop_front();
            Tell(_listener.onWritten);
            if (!_writes.empty()) return WriteOldest();
            if (_isLingering) Shut();
        });
    }

    void Fail(const std::function<void(const std::string&)>& report, std::error_code error) {
        Tell(report, error.message());
        Shut();
    }

    template <class Callback, class... Args>
    void Tell(const Callback& callback, const Args&... args) {
        if (!_isSilent) Guarded([&] { callback(args...); });
    }

    // May run more than once, as operations it cancels end with errors that lead back here. Those
    // errors go unreported because the link is silent by then.
    void Shut() {
        _isSilent = true;
        _isConnected = false;
        _resolver.cancel();
        _lingering.cancel();
        _parkedWork.reset();
        std::error_code ignored;
        _socket.close(ignored);
    }

    const Options _options;
    const Listener _listener;
    std::atomic<bool> _isConnected = false;
    std::atomic<bool> _isSilent = false;
    std::atomic<bool> _isReadingPaused = false;

    // Declared before the resolver, socket and timer, which need it when they are built and still
    // when they are destroyed.
    asio::io_context _context;
    tcp::resolver _resolver{_context};
    tcp::socket _socket{_context};
    asio::steady_timer _lingering{_context};
    bool _isLingering = false;
    Bytes _readBuffer;
    bool _isParked = false;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> _parkedWork;

    /// The oldest is under way.
    std::deque<Bytes> _writes;
};

TcpSocket::TcpSocket(const std::string& host, int port, const Options& options, Listener listener) {
    if (host.empty() || port < 1 || port > std::numeric_limits<std::uint16_t>::max())
        throw Error("there can be no server at \"{}:{}\"", host, port);
    _link = std::make_shared<Link>(options, std::move(listener));
    // The lambda's own share of the link keeps it alive until Run returns, even when the TcpSocket
    // is gone, so the handlers can hold a plain this.
    Threads::StartWorker([link = _link, host, port](const std::stop_token& stop) { link->Run(host, port, stop); });
}

TcpSocket::~TcpSocket() {
    _link->Close();
}

bool TcpSocket::IsConnected() const {
    return _link->IsConnected();
}

void TcpSocket::Write(Bytes bytes) {
    _link->Write(std::move(bytes));
}

void TcpSocket::PauseReading() {
    _link->PauseReading();
}

void TcpSocket::ResumeReading() {
    _link->ResumeReading();
}

}  // namespace Engine
