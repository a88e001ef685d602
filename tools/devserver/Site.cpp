/*
 * Serves the built resource files over HTTP on the loopback address, with the JSON documents that
 * lead a client to the login and the game server. The constructor mounts the files, binds the port
 * and then registers the handlers, because the configuration contains a URL that is known only
 * after binding. Fixed documents are put together once at that point, while a login is worked out
 * per request. Run then serves on the port already bound.
 */
#include "devserver/Site.h"

#include <httplib.h>

#include "engine/core/Error.h"
#include "engine/system/codecs/Base64.h"
#include "framework/Utils.h"

namespace DevServer {
namespace {

using httplib::Request, httplib::Response, nlohmann::json;

constexpr char LoginPath[] = "/login/";

void Send(Response& response, const json& document) {
    // With `replace`, invalid UTF-8 becomes a replacement character. By default dump would throw,
    // and a decoded login code may hold any bytes.
    response.set_content(document.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

httplib::Server::Handler Always(json document) {
    // The handler owns its document, which therefore outlives the constructor that made it.
    return [document = std::move(document)](const Request&, Response& response) { Send(response, document); };
}

// The configuration is a copy, so the world's own stays as loaded. The numbered braces are left in
// the text as placeholders.
json WithAddresses(json config, const std::string& url) {
    config["ResourceUrl"] = url + "/resources/" + Halvane::Utils::GetRuntimePlatform();
    // The login code goes into the path, which the server reads percent-decoded.
    config["LoginApi"] = url + LoginPath + "{0}?type={1}";
    config["ServerListApi"] = url + "/servers?account={0}";
    config["AnnounceURL"] = url + "/announcement";
    config["HttpDNSApi"] = url + "/lookup?host={0}";
    return config;
}

json ListServers(const World& world, int gamePort) {
    json servers = json::array();
    for (const std::string& name : world.serverNames) {
        // The size is read before the push, so ids run "1", "2" and so on. The entries differ in
        // id and name but share one game port.
        const std::string id = std::to_string(servers.size() + 1);
        servers.push_back({{"id", id}, {"name", name}, {"host", "localhost"}, {"port", gamePort}});
    }
    return {{"servers", servers}, {"my_servers", json::array({"1"})}};
}

/// The login code is the account's name. An answer without a user code is a refusal.
json LogIn(const World& world, const std::string& encodedCode) {
    try {
        const std::string account(Engine::AsText(Engine::Base64::Decode(encodedCode)));
        // An empty or banned name gets the same empty object as a code that is not Base64. The
        // code "YW5u" decodes to "ann" and is answered with "user-ann".
        if (account.empty() || std::ranges::count(world.bannedAccounts, account) > 0) return json::object();
        return {{"code", "user-" + account}, {"account", account}, {"name", account}};
    } catch (const Engine::Error&) {
        return json::object();
    }
}

void PrintRequest(const Request& request, const Response& response) {
    // Login requests are cut to the prefix, which keeps codes out of the log, and queries are
    // dropped: "/servers?account=ann" prints as "/servers".
    const std::string path = request.path.starts_with(LoginPath) ? LoginPath : request.target;
    fmt::print("{} {}\n", response.status, path.substr(0, path.find('?')));
}

}  // namespace

Site::Site(const World& world, const std::filesystem::path& root, int port, int gamePort)
    : _server(std::make_unique<httplib::Server>()) {
    if (!_server->set_mount_point("/resources", root / "server"))
        throw Engine::Error("{} has no folder \"server\": build the content first", root.string());
    // Bind fills in _url, so it has to come before WithAddresses uses it.
    Bind(port);

    _server->Get(R"(/version/config\..*\.json)", Always(WithAddresses(world.config, _url)));
    _server->Get("/servers", Always(ListServers(world, gamePort)));
    _server->Get("/announcement", Always(world.announcement));
    _server->Get("/lookup", [](const Request&, Response& response) { response.set_content(Loopback, "text/plain"); });
    // The world is captured by reference and must outlive the site.
    _server->Get(std::string(LoginPath) + "(.*)", [&world](const Request& request, Response& response) {
        Send(response, LogIn(world, request.matches[1]));
    });
    _server->set_logger(PrintRequest);
}

// Defined here because deleting the server through its unique_ptr needs the complete type.
Site::~Site() = default;

void Site::Run() {
    if (!_server->listen_after_bind()) throw Engine::Error("cannot go on serving {}", _url);
}

void Site::Bind(int port) {
    // The library's default would let a second server share the port without a word.
    _server->set_socket_options([](int socket) {
        const int on = 1;
        // This option still lets a restarted server take its port while old connections linger in
        // TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _server->set_tcp_nodelay(true);
    // Both ways of binding end in a port number, or a negative value on failure; bind_to_port
    // gives just a bool, so its result is mapped.
    const int bound = port == 0                               ? _server->bind_to_any_port(Loopback)
                      : _server->bind_to_port(Loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw Engine::Error("cannot listen on port {}", port);
    _url = fmt::format("http://{}:{}", Loopback, bound);
}

}  // namespace DevServer
