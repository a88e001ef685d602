#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Testing {

/// Stands on loopback between the client and the development server, and breaks what a test asks it to. Its HTTP
/// side passes web requests on, with the server's own address in each document turned into its own; its TCP side
/// carries the game connection, whose address it puts into the server list. Its tests link `OpenSSL::SSL` and
/// `PkgConfig::Httplib`.
class FaultProxy {
public:
    enum class Fault {
        None,
        /// Takes the request and answers nothing until `Mend`.
        Stall,
        /// Answers a byte at a time.
        Trickle,
        /// Announces the whole body, sends half of it and closes.
        Cut,
        /// A consistent answer with half of the body.
        Truncate,
        ServerError,
        /// A page such as a hotel's network serves in place of anything.
        Html,
        /// The body's length, with some of its bytes changed.
        WrongBytes,
        /// An earlier copy, as a web cache keeps one: the body given to `ServeStale`.
        Stale
    };

    /// Where the next frame from the server to the client ends the connection.
    enum class FrameCut { HalfHeader, HalfBody };

    static constexpr int Always = -1;

    /// `upstream` is the development server's address, as it prints it.
    explicit FaultProxy(std::string upstream) : _upstream(std::move(upstream)), _tcp(OpenTcpPort()) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(_tcp, reinterpret_cast<sockaddr*>(&address), &size);
        _tcpPort = ntohs(address.sin_port);
        Serve(0);
        _acceptor = std::thread([this] { AcceptAll(); });
    }

    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    ~FaultProxy() {
        Refuse();
        _isStopping = true;
        _acceptor.join();
        for (std::thread& connection : _connections) connection.join();
        close(_tcp);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_httpPort); }

    /// Requests whose path `pattern` finds get `fault`, `times` more times.
    void Break(const std::string& pattern, Fault fault, int times = Always) {
        const std::scoped_lock lock(_mutex);
        _faults.push_back({std::regex(pattern), fault, times});
    }

    /// Requests whose path `pattern` finds get `body` in place of the server's, `times` more times.
    void ServeStale(const std::string& pattern, std::string body, int times = Always) {
        const std::scoped_lock lock(_mutex);
        _faults.push_back({std::regex(pattern), Fault::Stale, times, std::move(body)});
    }

    /// Every request is passed on as it is again, stalled ones too.
    void Mend() {
        const std::scoped_lock lock(_mutex);
        _faults.clear();
        ++_mends;
        _mended.notify_all();
    }

    /// Nothing listens on the HTTP port until `Listen`.
    void Refuse() {
        if (!_web) return;
        Mend();
        _web->stop();
        _webThread.join();
        _web.reset();
    }

    /// On the same port as before.
    void Listen() {
        if (!_web) Serve(_httpPort);
    }

    void CutNextFrame(FrameCut cut) { _frameCut = static_cast<int>(cut); }

    /// Each request's path and query, and how it was answered: "500 /servers?account=…", or the fault's name.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    /// How many requests `pattern` finds among `Requests`.
    int CountOf(const std::string& pattern) const {
        const std::regex wanted(pattern);
        const auto requests = Requests();
        return static_cast<int>(
            std::ranges::count_if(requests, [&](const std::string& line) { return std::regex_search(line, wanted); }));
    }

    /// Waits until `CountOf(pattern)` reaches `count`, and says whether that was within a minute.
    bool AwaitRequests(const std::string& pattern, int count = 1) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (CountOf(pattern) < count)
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds));
        return true;
    }

    /// Game connections that have been made through it.
    int GetConnectionCount() const { return _connectionCount; }

private:
    struct Rule {
        std::regex pattern;
        Fault fault;
        int times;
        std::string body;
    };

    static constexpr const char* Host = "127.0.0.1";
    static constexpr const char* HtmlPage =
        "<!DOCTYPE html><html><body><h1>Please sign in to the network</h1></body></html>";
    static constexpr std::size_t FrameHeader = 4;
    static constexpr int NoCut = -1;
    static constexpr int PollMilliseconds = 20;

    /// On a free loopback port.
    static int OpenTcpPort() {
        const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(handle, 16) != 0)
            throw std::runtime_error("cannot listen");
        return handle;
    }

    static bool IsReadable(int handle) {
        pollfd wanted{.fd = handle, .events = POLLIN};
        return poll(&wanted, 1, PollMilliseconds) > 0;
    }

    static bool SendAll(int handle, std::string_view bytes) {
        return send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    static const char* NameOf(Fault fault) {
        constexpr const char* names[] = {"",    "stall", "trickle",     "cut",  "truncate",
                                         "500", "html",  "wrong bytes", "stale"};
        return names[static_cast<int>(fault)];
    }

    void Serve(int port) {
        _web = std::make_unique<httplib::Server>();
        _web->set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
        _web->set_socket_options([](int handle) {
            const int on = 1;
            setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        _web->Get(".*",
                  [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        _httpPort = port == 0 ? _web->bind_to_any_port(Host) : _web->bind_to_port(Host, port) ? port : -1;
        if (_httpPort < 0) throw std::runtime_error("cannot listen on the proxy's port");
        _webThread = std::thread([this] { _web->listen_after_bind(); });
        while (!_web->is_running()) std::this_thread::yield();
    }

    /// The fault and, for a stale answer, its body.
    std::pair<Fault, std::string> Choose(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        for (Rule& rule : _faults)
            if (rule.times != 0 && std::regex_search(path, rule.pattern)) {
                if (rule.times > 0) --rule.times;
                return {rule.fault, rule.body};
            }
        return {Fault::None, ""};
    }

    void Record(const httplib::Request& request, const std::string& how) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(how + " " + request.target);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const auto [fault, staleBody] = Choose(request.path);
        if (fault == Fault::Stall) {
            Record(request, NameOf(fault));
            std::unique_lock lock(_mutex);
            _mended.wait(lock, [this, mends = _mends] { return _mends != mends; });
        }

        httplib::Client upstream(_upstream);
        const httplib::Result result = upstream.Get(request.target);
        if (!result) {
            Record(request, "unreachable");
            response.status = 502;
            return;
        }
        if (fault != Fault::Stall)
            Record(request, fault == Fault::None ? std::to_string(result->status) : NameOf(fault));

        std::string body = result->body;
        const std::string type = result->get_header_value("Content-Type");
        if (type.starts_with("application/json") || type.starts_with("text/")) body = Rewritten(body);
        response.status = result->status;
        switch (fault) {
            case Fault::Trickle:
                return response.set_content_provider(body.size(), type, [body](size_t offset, size_t, auto& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    return sink.write(body.data() + offset, 1);
                });
            case Fault::Cut:
                return response.set_content_provider(body.size(), type, [body](size_t, size_t, auto& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;
                });
            case Fault::Truncate: return response.set_content(body.substr(0, body.size() / 2), type);
            case Fault::ServerError:
                response.status = 500;
                return response.set_content("Internal Server Error", "text/plain");
            case Fault::Html: return response.set_content(HtmlPage, "text/html");
            case Fault::Stale: return response.set_content(staleBody, type);
            case Fault::WrongBytes:
                for (std::size_t at = body.size() / 3; at < body.size(); at += 97)
                    body[at] = static_cast<char>(~body[at]);
                return response.set_content(body, type);
            default: return response.set_content(body, type);
        }
    }

    /// Sends the client to this proxy rather than past it.
    std::string Rewritten(std::string text) {
        for (std::size_t at = 0; (at = text.find(_upstream, at)) != text.npos; at += Url().size())
            text.replace(at, _upstream.size(), Url());
        static const std::regex gamePort(R"("port":(\d+))");
        if (std::smatch found; std::regex_search(text, found, gamePort)) _gamePort = std::stoi(found[1]);
        return std::regex_replace(text, gamePort, "\"port\":" + std::to_string(_tcpPort));
    }

    void AcceptAll() {
        while (!_isStopping) {
            if (!IsReadable(_tcp)) continue;
            const int client = accept4(_tcp, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++_connectionCount;
            _connections.emplace_back([this, client] { Carry(client); });
        }
    }

    /// Passes bytes both ways; those from the server a frame at a time, so that a cut falls inside one.
    void Carry(int client) {
        const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_gamePort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bool isOpen = connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        std::string fromServer;
        char piece[8192];
        while (isOpen && !_isStopping) {
            pollfd ends[] = {{.fd = client, .events = POLLIN}, {.fd = server, .events = POLLIN}};
            if (poll(ends, 2, PollMilliseconds) <= 0) continue;
            if (ends[0].revents) {
                const ssize_t count = recv(client, piece, sizeof piece, 0);
                isOpen = count > 0 && SendAll(server, {piece, static_cast<std::size_t>(count)});
            }
            if (isOpen && ends[1].revents) {
                const ssize_t count = recv(server, piece, sizeof piece, 0);
                isOpen = count > 0;
                if (isOpen) fromServer.append(piece, count);
                isOpen = isOpen && PassFrames(client, fromServer);
            }
        }
        close(server);
        close(client);
    }

    /// Says whether the connection stays open.
    bool PassFrames(int client, std::string& bytes) {
        while (bytes.size() >= FrameHeader) {
            std::uint32_t length = 0;
            std::memcpy(&length, bytes.data(), FrameHeader);
            const std::size_t frame = FrameHeader + ntohl(length);
            if (const int cut = _frameCut.exchange(NoCut); cut != NoCut) {
                const bool isHeader = cut == static_cast<int>(FrameCut::HalfHeader);
                SendAll(client, std::string_view(bytes).substr(
                                    0, isHeader ? FrameHeader / 2 : FrameHeader + (frame - FrameHeader) / 2));
                return false;
            }
            if (bytes.size() < frame) return true;
            if (!SendAll(client, std::string_view(bytes).substr(0, frame))) return false;
            bytes.erase(0, frame);
        }
        return true;
    }

    const std::string _upstream;

    std::unique_ptr<httplib::Server> _web;
    std::thread _webThread;
    int _httpPort = 0;

    mutable std::mutex _mutex;
    std::condition_variable _mended;
    int _mends = 0;
    std::vector<Rule> _faults;
    std::vector<std::string> _requests;

    int _tcp;
    int _tcpPort = 0;
    std::atomic<int> _gamePort = 0;
    std::atomic<int> _frameCut = NoCut;
    std::atomic<int> _connectionCount = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _acceptor;
    std::list<std::thread> _connections;
};

}  // namespace Testing
