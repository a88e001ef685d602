#pragma once

#include <memory>
#include <string>

#include "devserver/World.h"

namespace httplib {
class Server;
}

namespace DevServer {

/// The HTTP side: configuration, login, server list, announcement, host look-up and resources.
class Site {
public:
    /// Takes `port`, or a free one for 0, and throws when it cannot. `root` is what the content tool wrote.
    Site(const World& world, const std::filesystem::path& root, int port, int gamePort);
    ~Site();

    const std::string& GetUrl() const { return _url; }

    /// Serves until the process is ended.
    void Run();

private:
    void Bind(int port);

    std::unique_ptr<httplib::Server> _server;
    std::string _url;
};

}  // namespace DevServer
