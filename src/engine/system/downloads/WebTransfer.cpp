/*
 * Runs HTTP transfers side by side on one libcurl multi handle that they share. `ExchangeAll`
 * drives the sockets; libcurl then calls `OnBody`, which appends to the body or keeps the
 * exception that refused it. Finished results are noted in `_result`. `Advance` does no network
 * work: it only turns what was noted into done, not yet or an error.
 */
#include "engine/system/downloads/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr const char* SecureProtocol = "https";
constexpr std::string_view SecureScheme = "https:";
constexpr long MaximumRedirects = 10;
constexpr long BufferSize = 256 << 10;
constexpr long FirstErrorStatus = 400;
constexpr std::chrono::milliseconds FrameBudget{4};

/// Shared by all transfers, so that they reuse connections.
struct Pool {
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    CURLM* multi;
    // Grows with each accepted chunk, which tells `ExchangeAll` whether a round brought anything.
    std::uint64_t chunksReceived = 0;
};

CURL* NewHandle() {
    // Asking for the pool first runs the global initialisation before any easy handle is made.
    CURL* handle = Lasting<Pool>().multi ? curl_easy_init() : nullptr;
    if (!handle) throw Error("libcurl cannot be started");
    return handle;
}

/// Escapes what no URL may hold as it stands: spaces, control codes and whatever is not ASCII.
std::string Escaped(const std::string& url) {
    // A percent sign stays as it is, so what is already escaped is not escaped twice: "a b%20c"
    // becomes "a%20b%20c".
    std::string escaped;
    for (const unsigned char code : url)
        code > ' ' && code <= '~' ? escaped += static_cast<char>(code) : escaped += fmt::format("%{:02X}", code);
    return escaped;
}

}  // namespace

WebTransfer::WebTransfer(const std::string& url, std::int64_t byteLimit, double stallTime)
    : Transfer(byteLimit),
      _handle(NewHandle(), curl_easy_cleanup),
      _stallTime(stallTime),
      _lastHeard(Time::GetRealTime()) {
    CURL* handle = _handle.get();
    Configure(handle, url);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    // A failure here is only noted, and `Advance` throws it in a later frame, as it does for other
    // failures.
    if (curl_multi_add_handle(Lasting<Pool>().multi, handle) != CURLM_OK) _result = CURLE_FAILED_INIT;
}

WebTransfer::~WebTransfer() {
    // The handle must leave the multi handle before `_handle` frees it, which happens after this
    // body.
    curl_multi_remove_handle(Lasting<Pool>().multi, _handle.get());
}

void WebTransfer::Configure(void* handle, const std::string& url) {
    static const std::string userAgent = fmt::format("brasca/{}", Application::GetVersion());
    // The configuration, the version files and the login code must not be moved to plain HTTP on the way.
    const bool isSecure = ToLower(url).starts_with(SecureScheme);
    // libcurl copies the text, so the temporary may end with this line.
    curl_easy_setopt(handle, CURLOPT_URL, Escaped(url).c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? SecureProtocol : Protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaximumRedirects);
    // A status of 400 or more then ends the transfer as failed, and its error page does not become
    // the body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, BufferSize);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);       // Or dropping a transfer would wait for its name look-up.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");  // Every encoding that the library can decode.
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
}

void WebTransfer::ExchangeAll() {
    Pool& pool = Lasting<Pool>();

    // A call reads one buffer for each transfer, so one call a frame would tie the speed to the frame rate.
    const auto deadline = std::chrono::steady_clock::now() + FrameBudget;
    int count = 0;
    std::uint64_t before = 0;
    // Ends when a round brings no chunk, or once 4 ms have passed. The clock is read between
    // rounds, so the last round may run past the deadline.
    do {
        before = pool.chunksReceived;
        curl_multi_perform(pool.multi, &count);
    } while (pool.chunksReceived != before && std::chrono::steady_clock::now() < deadline);

    while (const CURLMsg* message = curl_multi_info_read(pool.multi, &count)) {
        void* transfer = nullptr;
        // Gives back the `this` that the constructor stored, which leads from the handle to its
        // transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<WebTransfer*>(transfer)->_result = message->data.result;
    }
}

bool WebTransfer::Advance() {
    // Comes first because a refused chunk also makes libcurl report a failed write, which would
    // hide the reason. Rethrowing keeps the type, so `TooLarge` reaches `DownloadRequest::Pump` as
    // such.
    if (_refusal) std::rethrow_exception(_refusal);
    if (!_result) {
        // Measured from the latest chunk, or from the start if none came, so connecting counts
        // too, while a slow but steady body never runs out of time.
        if (Time::GetRealTime() - _lastHeard > _stallTime) throw Error("nothing arrived for {} seconds", _stallTime);
        return false;
    }

    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // Checked before the result, since the status says more than libcurl's general text for it.
    if (status >= FirstErrorStatus) throw Error("the server answered with status {}", status);
    if (*_result != CURLE_OK) throw Error(curl_easy_strerror(static_cast<CURLcode>(*_result)));
    return true;
}

// libcurl is C code, so no exception may pass through it: it is kept for `Advance`, and the
// returned error stops the transfer. The unnamed argument is always 1, which makes `size` the byte
// count.
std::size_t WebTransfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<WebTransfer*>(transfer);
    try {
        self.Receive(AsBytes({data, size}));
        return size;
    } catch (const std::exception&) {
        self._refusal = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

void WebTransfer::Receive(ByteSpan bytes) {
    curl_off_t announced = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // An encoded body's length says nothing of the decoded one.
    curl_header* encoding = nullptr;
    const bool isEncoded =
        curl_easy_header(_handle.get(), "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK;
    // libcurl gives -1 for an unknown length, which becomes 0 here.
    _expectedSize = isEncoded ? 0 : std::max<std::int64_t>(announced, 0);
    // Checked before the bytes are kept. With a limit of 1000, an announced 5000 fails at the
    // first chunk; without a length, the chunk that would pass 1000 fails. Exactly 1000 is
    // allowed.
    RequireWithinLimit(std::max(_expectedSize, GetReceivedSize() + std::ssize(bytes)));

    _body.insert(_body.end(), bytes.begin(), bytes.end());
    _lastHeard = Time::GetRealTime();
    ++Lasting<Pool>().chunksReceived;
}

}  // namespace Engine
