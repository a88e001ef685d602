/*
 * Runs downloads against local web servers and files and checks their bytes, errors, progress and
 * limits. Requests move on when DownloadRequest::PumpAll is called: Fetch makes one and pumps
 * until it is done, while PumpUntil can also stop at a state midway. The servers can cut, stall or
 * endlessly repeat an answer, and they record what was asked of them. Stall times follow a manual
 * clock, so no test has to wait them out.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include "engine/system/Application.h"
#include "engine/system/codecs/Gzip.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "engine/system/downloads/WebTransfer.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::WebServer;
using Fault = WebServer::Fault;

// The deadline uses the real clock, so advancing the manual one does not touch it. ASSERT_LT
// leaves just this function: after a timeout the test is marked as failed, but the caller goes on.
template <class Condition>
void PumpUntil(Condition isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(200us);
        DownloadRequest::PumpAll();
    }
}

// A new request must not be done before the first pump, whatever its URL, so callers can rely on
// an answer that comes later.
Ref<DownloadRequest> Fetch(const std::string& url, std::int64_t byteLimit = DownloadRequest::DefaultByteLimit) {
    auto request = Make<DownloadRequest>(url, byteLimit);
    EXPECT_FALSE(request->IsDone());
    PumpUntil([&] { return request->IsDone(); });
    return request;
}

// The period of 251 does not divide any power of two, so a block of such a size that is lost or
// swapped changes the text.
std::string Pattern(size_t size) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i % 251);
    return text;
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so that its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(Download, FollowsRedirectsToAWholeBody) {
    WebServer server;
    const std::string body = Pattern(3'000'000);
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {body});

    // The limit equals the length of the body, which must still pass. The space and the "é" are
    // percent-encoded on the wire, while GetUrl returns the address as it was given.
    const auto request = Fetch(server.Url("/old?name=a é"), std::ssize(body));
    EXPECT_EQ(request->GetError(), "");
    // Comparing inside EXPECT_TRUE keeps a failure from printing three million bytes.
    EXPECT_TRUE(AsText(request->GetBytes()) == body);
    EXPECT_EQ(request->GetBytesDownloaded(), std::ssize(body));
    EXPECT_EQ(request->GetProgress(), 1);
    EXPECT_EQ(request->GetUrl(), server.Url("/old?name=a é"));
    EXPECT_THAT(server.Requests(), ElementsAre("/old?name=a%20%C3%A9", "/new"));
}

/// What a transfer asks of libcurl, on a handle of the test's own that trusts the test's certificate, as no transfer
/// would.
CURLcode FetchTrusting(const std::string& url) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    // The options below have to come after Configure, or its own settings could replace them.
    WebTransfer::Configure(handle.get(), url);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    // libcurl calls with an element size of 1, so the third argument is the number of bytes;
    // returning anything else would abort the transfer. The plus turns the lambda into the plain
    // function pointer that a variadic call needs.
    curl_easy_setopt(
        handle.get(), CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t size, void*) { return size; });
    return curl_easy_perform(handle.get());
}

TEST(Download, ARequestThatBeganOnHttpsIsRedirectedOnlyToHttps) {
    struct Case {
        std::string url;
        CURLcode result;
    };
    WebServer secure(SelfSignedServer()), plain;
    for (WebServer* server : {&secure, &plain}) server->Serve("/a", {"text"});
    secure.Serve("/to-plain", {.status = 302, .location = plain.Url("/a")});
    secure.Serve("/to-secure", {.status = 302, .location = "/a"});
    plain.Serve("/to-secure", {.status = 302, .location = secure.Url("/a")});
    plain.Serve("/to-plain", {.status = 302, .location = "/a"});

    // Schemes ignore case, so an address written with "HTTPS" must be held to the same rule.
    const std::string shouted = "HTTPS" + secure.Url("/to-plain").substr(std::string("https").size());
    for (const auto& [url, result] : {Case{secure.Url("/to-plain"), CURLE_UNSUPPORTED_PROTOCOL},
                                      {shouted, CURLE_UNSUPPORTED_PROTOCOL},
                                      {secure.Url("/to-secure"), CURLE_OK},
                                      {plain.Url("/to-secure"), CURLE_OK},
                                      {plain.Url("/to-plain"), CURLE_OK}})
        EXPECT_EQ(FetchTrusting(url), result) << url;
    // Just the plain server's own redirect may reach its "/a". The secure one is reached twice,
    // once from each server, and the two refused redirects add nothing.
    EXPECT_EQ(plain.CountOf("/a"), 1);
    EXPECT_EQ(secure.CountOf("/a"), 2);
}

TEST(Download, OffersAndDecodesCompressionAndNamesTheClient) {
    WebServer server;
    const std::string body = Pattern(100'000);
    const std::string stored(AsText(Gzip::Compress(AsBytes(body))));
    // The body is stored compressed and the limit is set to its unpacked length, so the limit must
    // hold for the decoded bytes.
    server.Serve("/stored.gz", {stored, 200, Fault::None, "", "gzip"});
    server.Serve("/slow.gz", {stored, 200, Fault::Stall, "", "gzip"});

    const auto request = Fetch(server.Url("/stored.gz"), std::ssize(body));
    EXPECT_EQ(request->GetError(), "");
    EXPECT_TRUE(AsText(request->GetBytes()) == body);

    // The stored length is not that of the body.
    const auto slow = Make<DownloadRequest>(server.Url("/slow.gz"), std::ssize(body));
    // The count passes the stored length while the answer is still stalled, which shows that it
    // counts decoded bytes.
    PumpUntil([&] { return slow->GetBytesDownloaded() > std::ssize(stored); });
    // A share of the stored length would already exceed 1 here, so progress stays at 0 while the
    // full length is unknown.
    EXPECT_EQ(slow->GetProgress(), 0);
    server.Resume();
    PumpUntil([&] { return slow->IsDone(); });
    EXPECT_TRUE(AsText(slow->GetBytes()) == body);
    EXPECT_THAT(server.LastHeader("Accept-Encoding"), HasSubstr("gzip"));
    EXPECT_EQ(server.LastHeader("User-Agent"), fmt::format("brasca/{}", Application::GetVersion()));
}

TEST(Download, ABadAnswerIsAnErrorWithoutBytesOrQuery) {
    struct Case {
        WebServer::Answer answer;
        std::string error;
    };
    WebServer server;
    // Each answer is served at the same path. 1001 bytes are one more than the limit allows, the
    // endless body has no length to judge by, and the redirect from "/a" to itself runs until the
    // number of redirects is used up.
    for (const auto& [answer, error] : {
             Case{{"refused", 400}, "status 400"},
             {{"broken", 500}, "status 500"},
             {{"half of this", 200, Fault::Cut}, "partial"},
             {{Pattern(1001)}, "larger than 1000"},
             {{"again", 200, Fault::Endless}, "larger than 1000"},
             {{.status = 302, .location = "file:///etc/hostname"}, "protocol"},
             {{.status = 302, .location = "ftp://127.0.0.1/a"}, "protocol"},
             {{.status = 302, .location = "/a"}, "redirects"},
         }) {
        server.Serve("/a", answer);
        const auto request = Fetch(server.Url("/a?code=secret"), 1000);
        // The query may carry a secret, so the message must not repeat it.
        EXPECT_THAT(request->GetError(), testing::AllOf(HasSubstr(error), Not(HasSubstr("secret"))));
        // Bytes that came before the fault must not be handed out as if they were the body.
        EXPECT_TRUE(request->GetBytes().empty()) << error;
        EXPECT_EQ(request->IsTooLarge(), error.starts_with("larger")) << error;
    }

    server.Stop();
    EXPECT_THAT(Fetch(server.Url("/a"))->GetError(), HasSubstr("connect"));
    EXPECT_THAT(Fetch("gopher://127.0.0.1/a")->GetError(), HasSubstr("protocol"));
}

TEST(Download, RefusesACertificateThatNobodyVouchesFor) {
    WebServer server(SelfSignedServer());
    server.Serve("/a", {"text"});
    EXPECT_THAT(Fetch(server.Url("/a"))->GetError(), HasSubstr("certificate"));
    // The handshake fails before a request is sent, so the server never sees the path.
    EXPECT_EQ(server.CountOf("/a"), 0);
}

TEST(Download, AStallCountsFromTheLastByteAndHoldsUpNoOtherRequest) {
    auto& clock = Testing::ManualClock::Get();
    WebServer server;
    server.Serve("/slow", {Pattern(1000), 200, Fault::Stall});
    server.Serve("/quick", {"\xEF\xBB\xBFtext"});
    const auto slow = Make<DownloadRequest>(server.Url("/slow"));
    // Nearly the whole stall time passes before the first bytes are awaited. The server then sends
    // half of the 1000 bytes and holds the rest.
    clock.Advance(DownloadRequest::StallTime - 1);
    PumpUntil([&] { return slow->GetBytesDownloaded() == 500; });
    EXPECT_EQ(slow->GetProgress(), 0.5f);

    // Almost two stall times have now passed since the start, but less than one since the last
    // byte, so the request must still be alive.
    clock.Advance(DownloadRequest::StallTime - 1);
    // The reference is dropped at once, and the server must not see this request even though
    // others are pumped afterwards.
    Make<DownloadRequest>(server.Url("/dropped"));
    // The answer starts with a UTF-8 byte order mark, which GetText leaves out.
    EXPECT_EQ(Fetch(server.Url("/quick"))->GetText(), "text");
    EXPECT_EQ(server.CountOf("/dropped"), 0);
    EXPECT_FALSE(slow->IsDone());

    // This makes StallTime + 1 since the last byte, so the next pump has to end the request.
    clock.Advance(2);
    DownloadRequest::PumpAll();
    EXPECT_THAT(slow->GetError(), HasSubstr("nothing arrived"));
}

TEST(Download, ReadsFilesByPathAndByJoinedUrl) {
    const Testing::TempFolder folder;
    const std::string file = folder / "100%20 #1.txt", empty = folder / "empty", pipe = folder / "pipe";
    std::ofstream(file) << "text";
    std::ofstream(empty).close();
    // Opening a pipe without a writer would normally block, so reading one must end in an error
    // and not hang the frame.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // The third form has one slash too many, and in the last the part from "?" on is not part of
    // the file name.
    for (const std::string& url : {file, "file://" + file, "file:///" + file, "file://" + file + "?7"})
        EXPECT_EQ(Fetch(url)->GetText(), "text") << url;
    EXPECT_EQ(Fetch(empty)->GetError(), "");
    // A missing file, a folder, a pipe, a name with a zero byte and an empty URL each have to give
    // an error, whereas the empty file above is a valid result.
    for (const std::string& url : {file + "x", folder.GetPath().string(), pipe, file + '\0', std::string()})
        EXPECT_NE(Fetch(url)->GetError(), "") << url;
    const auto large = Fetch(file, 3);
    EXPECT_THAT(large->GetError(), HasSubstr("larger than 3"));
    EXPECT_TRUE(large->IsTooLarge());
}

TEST(Download, SpreadsALargeFileOverFrames) {
    const Testing::TempFolder folder;
    const std::string body = Pattern(9 << 20);
    std::ofstream(folder / "large") << body;

    const auto request = Make<DownloadRequest>(folder / "large");
    // A single pump must read a part of the nine MiB and no more, so progress lies strictly
    // between 0 and 1.
    DownloadRequest::PumpAll();
    EXPECT_THAT(request->GetProgress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    PumpUntil([&] { return request->IsDone(); });
    EXPECT_TRUE(AsText(request->TakeBytes()) == body);
}

}  // namespace
}  // namespace Engine
