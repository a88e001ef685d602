#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/Operation.h"
#include "engine/text/Unicode.h"

namespace Engine {

class Transfer;

/// Fetches an HTTP or HTTPS URL, a file URL or a plain path, a little in every frame. Main thread only.
///
/// It starts when it is made, is never done before the next frame, and stops when nothing holds it any more. Failing
/// throws nothing: the request is then done, has an error text and has no bytes.
class DownloadRequest final : public Operation {
public:
    static constexpr std::int64_t DefaultByteLimit = 1 << 30;

    /// A server that sends nothing for this many seconds of real time has failed.
    static constexpr double StallTime = 30;

    /// A body of more than `byteLimit` bytes is an error, and is not read to its end.
    explicit DownloadRequest(std::string url, std::int64_t byteLimit = DefaultByteLimit);
    ~DownloadRequest() override;

    /// As it was given, also after a redirect.
    const std::string& GetUrl() const { return _url; }

    bool IsDone() const override { return !_transfer; }

    /// Stays 0 while the size is unknown.
    float GetProgress() const override;
    std::int64_t GetBytesDownloaded() const;

    /// Empty unless it failed. It never holds the URL's query, so it is safe to log.
    const std::string& GetError() const { return _error; }

    /// It failed for a body beyond its byte limit.
    bool IsTooLarge() const { return _isTooLarge; }

    /// Empty until it is done.
    const Bytes& GetBytes() const { return _bytes; }

    /// The body without a byte order mark.
    std::string GetText() const { return std::string(WithoutByteOrderMark(AsText(_bytes))); }

    /// Moves the body out, for a caller that would otherwise copy a large one.
    Bytes TakeBytes() { return std::move(_bytes); }

    /// Ends it as failed, done or not: for a caller that stops waiting, or finds the body unusable.
    void Fail(std::string error);

    /// For the frame loop: takes in what has arrived for every request.
    static void PumpAll();

private:
    void OnConstructed() override;
    void Pump();

    std::string _url;
    std::unique_ptr<Transfer> _transfer;
    std::string _error;
    Bytes _bytes;
    std::int64_t _finalSize = 0;
    bool _isTooLarge = false;
};

}  // namespace Engine
