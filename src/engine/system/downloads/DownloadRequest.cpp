/*
 * Picks a byte source for each address and moves it on a little whenever the frame loop calls
 * `PumpAll`. A new request enters a shared list of weak references, so the list keeps none alive.
 * `_transfer` doubles as the state: a request runs while it is set, and is done once it is
 * dropped, leaving a body or an error.
 */
#include "engine/system/downloads/DownloadRequest.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/core/Maths.h"
#include "engine/system/downloads/FileTransfer.h"
#include "engine/system/downloads/WebTransfer.h"

namespace Engine {
namespace {

constexpr std::string_view FileScheme = "file://";

struct Running {
    std::vector<Weak<DownloadRequest>> requests;
};

std::unique_ptr<Transfer> TransferFor(const std::string& url, std::int64_t byteLimit) {
    if (url.starts_with(FileScheme)) return std::make_unique<FileTransfer>(url.substr(FileScheme.size()), byteLimit);
    if (url.starts_with('/') || url.find("://") == std::string::npos)
        return std::make_unique<FileTransfer>(url, byteLimit);
    return std::make_unique<WebTransfer>(url, byteLimit, DownloadRequest::StallTime);
}

}  // namespace

DownloadRequest::DownloadRequest(std::string url, std::int64_t byteLimit)
    : _url(std::move(url)), _transfer(TransferFor(_url, byteLimit)) {}

DownloadRequest::~DownloadRequest() = default;

void DownloadRequest::OnConstructed() {
    Lasting<Running>().requests.push_back(Share(this));
}

float DownloadRequest::GetProgress() const {
    if (IsDone()) return 1;
    const std::int64_t size = _transfer->GetExpectedSize();
    return size > 0 ? Clamp01(static_cast<float>(GetBytesDownloaded()) / static_cast<float>(size)) : 0;
}

std::int64_t DownloadRequest::GetBytesDownloaded() const {
    // The count outlives the transfer, and also `TakeBytes`, which empties `_bytes`.
    return _transfer ? _transfer->GetReceivedSize() : _finalSize;
}

void DownloadRequest::Fail(std::string error) {
    _transfer.reset();
    _bytes = Bytes();
    _finalSize = 0;
    _error = std::move(error);
}

void DownloadRequest::PumpAll() {
    auto& requests = Lasting<Running>().requests;
    if (requests.empty()) return;
    // Sockets come first, so that `Pump` sees in this frame what has just arrived.
    WebTransfer::ExchangeAll();
    std::erase_if(requests, [](const Weak<DownloadRequest>& entry) {
        const Ref<DownloadRequest> request = entry.lock();
        if (request && !request->IsDone()) request->Pump();
        return !request || request->IsDone();
    });
}

void DownloadRequest::Pump() {
    try {
        if (!_transfer->Advance()) return;
        // Read before `TakeBody`, which moves the body out and its size with it.
        _finalSize = _transfer->GetReceivedSize();
        _bytes = _transfer->TakeBody();
    } catch (const Transfer::TooLarge& error) {
        _error = error.what();
        _isTooLarge = true;
    } catch (const std::exception& error) {
        _error = error.what();
    }
    // Success and failure both end here; only an unfinished transfer returns earlier.
    _transfer.reset();
}

}  // namespace Engine
