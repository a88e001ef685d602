#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/downloads/Transfer.h"

namespace Engine {

/// One HTTP or HTTPS GET. Certificates are verified, and redirects lead to no other kind of address.
class WebTransfer final : public Transfer {
public:
    WebTransfer(const std::string& url, std::int64_t byteLimit, double stallTime);
    ~WebTransfer() override;

    /// Asks of `handle`, a libcurl easy handle, what every transfer asks, but for where the body goes. A request that
    /// begins on HTTPS is redirected only to HTTPS. It offers every encoding that it can decode, and names the client
    /// and its version.
    static void Configure(void* handle, const std::string& url);

    /// Lets every transfer use its socket, without waiting. Comes before `Advance` in a frame.
    static void ExchangeAll();

    bool Advance() override;

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);
    void Receive(ByteSpan bytes);

    std::unique_ptr<void, void (*)(void*)> _handle;
    double _stallTime;
    double _lastHeard;
    std::optional<int> _result;
    std::exception_ptr _refusal;
};

}  // namespace Engine
