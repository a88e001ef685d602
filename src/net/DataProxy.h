#pragma once

#include "framework/notifications/Proxy.h"

namespace Tovarin::Qor {

/// Hands the server's messages to the scripts.
class DataProxy : public Proxy {
public:
    static constexpr char Name[] = "DataProxy";

    DataProxy() : Proxy(Name) {}

    /// Calls `Socket.Receive(code, bytes)` for a `ResponseData` that has its payload, and ignores all else.
    void ReceiveData(const Value& obj);
};

}  // namespace Tovarin::Qor
