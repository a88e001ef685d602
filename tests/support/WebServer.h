#pragma once

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port, which misbehaves on request. Its tests link `OpenSSL::SSL` and
/// `PkgConfig::Httplib`, and wait for it with `Frames::Await`.
class WebServer {
public:
    enum class Fault {
        None,
        /// Closes the connection halfway through the body.
        Cut,
        /// Falls silent halfway through the body, until `Resume`.
        Stall,
        /// Announces no size, and repeats the body for as long as the client listens.
        Endless
    };

    struct Answer {
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        std::string location;
        /// Sent as the body's "Content-Encoding", for a body that is stored encoded.
        std::string encoding;
    };

    /// Given an `httplib::SSLServer`, it speaks HTTPS.
    explicit WebServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        _server->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
        _server->set_tcp_nodelay(true);
        _server->Get(".*", [this](const auto& request, auto& response) { Send(Choose(request), response); });
        _port = _server->bind_to_any_port(Host);
        if (_port < 0) throw std::runtime_error("no loopback port is free");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~WebServer() { Stop(); }

    /// `path` starts with "/".
    std::string Url(const std::string& path = "") const {
        const bool isSecure = dynamic_cast<httplib::SSLServer*>(_server.get());
        return std::string(isSecure ? "https://" : "http://") + Host + ":" + std::to_string(_port) + path;
    }

    /// The answer to `path`, whatever its query, from now on.
    void Serve(const std::string& path, Answer answer) {
        const std::scoped_lock lock(_mutex);
        _standing[path] = std::move(answer);
    }

    /// Comes before the standing answer, for one request. Several are given in order.
    void ServeOnce(const std::string& path, Answer answer) {
        const std::scoped_lock lock(_mutex);
        _queued[path].push_back(std::move(answer));
    }

    /// Paths without an answer are looked for in this folder before they get 404.
    void ServeFolder(std::filesystem::path folder) {
        const std::scoped_lock lock(_mutex);
        _folder = std::move(folder);
    }

    /// Lets stalled answers go on, now and later.
    void Resume() {
        const std::scoped_lock lock(_mutex);
        _isResumed = true;
        _resumed.notify_all();
    }

    /// Connections are refused from now on.
    void Stop() {
        if (!_thread.joinable()) return;
        Resume();
        _server->stop();
        _thread.join();
    }

    /// Each path and query as it was sent, in the order they came.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    /// The value of a header of the last request, or "" when it had none.
    std::string LastHeader(const std::string& name) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _lastHeaders.find(name);
        return found == _lastHeaders.end() ? "" : found->second;
    }

    int CountOf(const std::string& path) const {
        return static_cast<int>(std::ranges::count(
            Requests(), path, [](const std::string& target) { return target.substr(0, target.find('?')); }));
    }

private:
    static constexpr const char* Host = "127.0.0.1";
    static constexpr const char* ContentType = "application/octet-stream";

    Answer Choose(const httplib::Request& request) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request.target);
        _lastHeaders = request.headers;
        if (auto& queued = _queued[request.path]; !queued.empty()) {
            Answer answer = std::move(queued.front());
            queued.pop_front();
            return answer;
        }
        if (const auto found = _standing.find(request.path); found != _standing.end()) return found->second;

        const std::string file = _folder.string() + request.path;
        if (_folder.empty() || !std::filesystem::is_regular_file(file)) return {"Not found", 404};
        std::ostringstream content;
        content << std::ifstream(file, std::ios::binary).rdbuf();
        return {content.str()};
    }

    void Send(const Answer& answer, httplib::Response& response) {
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (!answer.encoding.empty()) response.set_header("Content-Encoding", answer.encoding);
        if (answer.fault == Fault::None) return response.set_content(answer.body, ContentType);
        if (answer.fault == Fault::Endless)
            return response.set_chunked_content_provider(ContentType, [answer](size_t, httplib::DataSink& sink) {
                return sink.write(answer.body.data(), answer.body.size());
            });

        response.set_content_provider(answer.body.size(), ContentType,
                                      [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                          const size_t half = answer.body.size() / 2;
                                          sink.write(answer.body.data(), half);
                                          if (answer.fault == Fault::Cut) return false;
                                          std::unique_lock lock(_mutex);
                                          _resumed.wait(lock, [this] { return _isResumed; });
                                          lock.unlock();
                                          return sink.write(answer.body.data() + half, answer.body.size() - half);
                                      });
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _resumed;
    bool _isResumed = false;
    std::map<std::string, Answer> _standing;
    std::map<std::string, std::deque<Answer>> _queued;
    std::filesystem::path _folder;
    std::vector<std::string> _requests;
    httplib::Headers _lastHeaders;
};

}  // namespace Testing
