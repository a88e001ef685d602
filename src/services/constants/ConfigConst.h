#pragma once

namespace Tovarin::Qor {

/// The keys of a server's record.
struct ConfigConst {
    static constexpr char UserId[] = "UserId";
    static constexpr char ServerId[] = "id";
    static constexpr char SocketAddress[] = "host";
    static constexpr char SocketPort[] = "port";
};

}  // namespace Tovarin::Qor
