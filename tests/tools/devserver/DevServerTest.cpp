/*
 * Starts the development server as a separate process with files in a temporary folder and talks
 * to it over HTTP and a raw TCP socket. Tests find their way as a client would: Ask takes an
 * address from the served configuration, and Connect uses the server list and the host lookup to
 * reach the socket. Messages there are compared byte for byte: a length of four bytes, highest
 * first, then an envelope in the wire format of Protocol Buffers with the code in field 1 and the
 * data in field 2. The tests of a failing start use the fixture that prepares files without
 * starting anything.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <nlohmann/json.hpp>

#include "engine/system/files/Files.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace {

using namespace testing;
using namespace std::string_literals;
using asio::ip::tcp, Engine::Files, nlohmann::json, Testing::Program;

struct DevServer : Test {
    DevServer() {
        Files::Replace(folder / "config.json", R"({"DefaultLanguage": "en"})");
        // The tests calculate with these numbers: 7 coins, a reward of 5, a ticket price of 3, a
        // history of one line, and a squad of three from two first names. Changing one changes the
        // expected bytes below.
        Files::Replace(folder / "server/world.json", R"({
            "servers": ["North", "South"], "banned": ["banned"], "announcement": {"title": "News"},
            "club": {"name": "Us", "coins": 7, "table": [{"club": "A", "played": 2, "points": 6}]},
            "squad": {"size": 3, "first": ["Ana", "Bo"], "last": ["Cruz"], "positions": ["GK", "FW"]},
            "chat": {"coach": "Coach", "welcome": "Hi", "replies": ["Yes", "No"], "history": 1},
            "reward": 5, "ticketPrice": 3, "notice": "News"})");
        Files::Replace(folder / "out/server/android/Version.dat", "first");
        // Lies one level above out/server, the folder behind /resources. Because it exists, a 404
        // for it means that it was refused and not that it was missing.
        Files::Replace(folder / "out/secret", "secret");
    }

    // Port 0 lets the system choose a free port, so tests that run side by side do not collide.
    // The port chosen is read from the server's output.
    Program Start(const std::string& port = "0") const {
        return Program({DEV_SERVER, "--root", folder / "out", "--config", folder / "config.json", "--port", port});
    }

    Testing::TempFolder folder;
};

struct RunningDevServer : DevServer {
    // Paths must go out as written, since the tests put in their own escapes such as %2B and %2e.
    RunningDevServer() { web.set_url_encode(false); }

    /// The answer to the address under `key` of the configuration, with `value` in its first place.
    std::string Ask(const char* key, const std::string& value = "") {
        const std::string address = json::parse(web.Get("/version/config.plumet.android.json?1&param=a")->body).at(key);
        EXPECT_THAT(address, StartsWith(url));
        // The rest of the address is a format string known only at run time, hence fmt::runtime.
        // The value fills the first place and "guest" a second one; fmt passes over arguments that
        // the string does not use.
        return web.Get(fmt::format(fmt::runtime(address.substr(url.size())), value, "guest"))->body;
    }

    tcp::socket Connect() {
        // Takes the second server of the list. Its host is then looked up through HttpDNSApi,
        // whose answer must be a bare IP address, or make_address throws.
        const json record = json::parse(Ask("ServerListApi", "me")).at("servers").at(1);
        tcp::socket socket(context);
        socket.connect({asio::ip::make_address(Ask("HttpDNSApi", record.at("host"))), record.at("port")});
        return socket;
    }

    // The order of these members matters: the process starts first, url waits for the line that
    // tells its address, and web is built from url.
    Program server = Start();
    const std::string url = server.Await("listening on ");
    httplib::Client web{url};
    asio::io_context context;
};

TEST_F(RunningDevServer, ServesTheConfigurationAndTheAnnouncement) {
    EXPECT_THAT(url, StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(json::parse(web.Get("/version/config.dev.ios.json")->body)["DefaultLanguage"], "en");
    EXPECT_EQ(json::parse(Ask("AnnounceURL"))["title"], "News");
}

TEST_F(RunningDevServer, LogsInAllButBannedAndUnreadableAccounts) {
    using Case = std::pair<std::string, std::string>;
    // An empty account stands for a refusal, whose answer must have no code. The second and third
    // entries send the same login with + and / plain and escaped, and both must be understood. The
    // last entry sends an empty code.
    for (const auto& [code, account] :
         {Case{"bWU=", "me"}, {"Pj4+Pz8/", ">>>???"}, {"Pj4%2BPz8%2F", ">>>???"}, {"YmFubmVk", ""}, {"!", ""}, {}}) {
        const json answer = json::parse(Ask("LoginApi", code));
        EXPECT_EQ(answer.value("account", ""), account) << code;
        EXPECT_EQ(answer.contains("code"), !account.empty()) << code;
    }
    // Ended first, so that the log can be judged as a whole. It must show the login request but
    // not the code that was sent with it.
    server.Terminate();
    EXPECT_THAT(server.GetOutput(), AllOf(HasSubstr("200 /login/"), Not(HasSubstr("bWU"))));
}

TEST_F(RunningDevServer, ServesWhatIsPublishedNowAndNothingAboveIt) {
    EXPECT_EQ(web.Get("/resources/android/Version.dat?1")->body, "first");
    // Replaced while the server runs: the next request must read the file anew rather than get a
    // remembered copy.
    Files::Replace(folder / "out/server/android/Version.dat", "second");
    EXPECT_EQ(web.Get("/resources/android/Version.dat?2")->body, "second");
    for (const char* path : {"/resources/android/none", "/resources/../secret", "/resources/%2e%2e/secret"})
        EXPECT_EQ(web.Get(path)->status, 404) << path;
}

TEST_F(RunningDevServer, AnswersEachClubRequestWithTheNewsAndPassesOverOtherMessages) {
    // The s suffix keeps the zero bytes, at which a plain C string would end. Bytes e9 07 are the
    // number 0x69 + 7 * 128 = 1001. The reply is two frames, of 20 and 11 bytes: the club with its
    // table under 1001, and the notice under 1006.
    const std::string request = "\0\0\0\3\x08\xe9\x07"s, unknown = "\0\0\0\2\x08\x05"s;
    const std::string reply = "\0\0\0\x14\x08\xe9\x07\x12\x0f\x0a\2Us\x10\7\x1a\7\x0a\1A\x10\2\x18\6"s +
                              "\0\0\0\x0b\x08\xee\x07\x12\x06\x0a\x04News"s;
    tcp::socket socket = Connect();
    // Three messages in one write, so the server has to cut the stream into frames itself. The
    // unknown code in the middle must neither bring an answer nor end the connection, or the
    // second reply would not follow directly.
    asio::write(socket, asio::buffer(request + unknown + request));
    std::string answers(2 * reply.size(), '\0');
    asio::read(socket, asio::buffer(answers));
    EXPECT_EQ(answers, reply + reply);
}

/// A frame of the envelope of `code` around `data`, both of one byte or less, as the client sends it.
std::string Frame(char code, const std::string& data = "") {
    // The fixed byte 7 is the upper part of a two-byte number, so the code must have its top bit
    // set: '\xea' gives 0x6a + 7 * 128 = 1002. This covers 896 to 1023.
    std::string envelope = "\x08"s + code + "\x07"s;
    if (!data.empty()) envelope += "\x12"s + static_cast<char>(data.size()) + data;
    return "\0\0\0"s + static_cast<char>(envelope.size()) + envelope;
}

// Returns the envelope without its length and blocks until it is complete. It looks at the last
// length byte only, so bodies must stay below 256 bytes. The cast keeps lengths from 128 up from
// turning negative where char is signed.
std::string ReadFrame(tcp::socket& socket) {
    std::string length(4, '\0');
    asio::read(socket, asio::buffer(length));
    std::string body(static_cast<unsigned char>(length[3]), '\0');
    asio::read(socket, asio::buffer(body));
    return body;
}

TEST_F(RunningDevServer, ListsTheSameSquadEachTimeAndPaysTheBonusAndSellsTicketsFromTheCoins) {
    tcp::socket socket = Connect();
    asio::write(socket, asio::buffer(Frame('\xea') + Frame('\xed') + Frame('\xed') + Frame('\xef', "\x08\x07"s) +
                                     Frame('\xef', "\x08\x03"s)));
    // Three players from two first names, so the third is Ana again. The last field of each (52,
    // 89, 85) must come out the same on each start. The literals are split because a hex escape
    // takes in all hex digits that follow: "\x08Ana" would begin with the single byte 8a.
    const std::string players =
        "\x0a\x12\x08\x01\x12\x08"
        "Ana Cruz"
        "\x1a\x02GK\x20\x34"s +
        "\x0a\x11\x08\x02\x12\x07"
        "Bo Cruz"
        "\x1a\x02"
        "FW\x20\x59"s +
        "\x0a\x12\x08\x03\x12\x08"
        "Ana Cruz"
        "\x1a\x02GK\x20\x55"s;
    EXPECT_EQ(ReadFrame(socket), "\x08\xea\x07\x12"s + static_cast<char>(players.size()) + players);
    // The data holds the change and then the balance: 7 + 5 = 12 here and 12 + 5 = 17 in the next
    // frame.
    EXPECT_EQ(ReadFrame(socket), "\x08\xed\x07\x12\x04\x08\x05\x10\x0c"s);
    EXPECT_EQ(ReadFrame(socket), "\x08\xed\x07\x12\x04\x08\x05\x10\x11"s);
    // Seven tickets at 3 cost more than 17 coins, and three leave 8.
    EXPECT_EQ(ReadFrame(socket), "\x08\xed\x07\x12\x04\x08\x00\x10\x11"s);
    // The change is -9, which as a 64-bit number takes ten bytes. Tickets are bought under code
    // 1007 but answered under 1005, like the bonus.
    EXPECT_EQ(ReadFrame(socket), "\x08\xed\x07\x12\x0d\x08\xf7\xff\xff\xff\xff\xff\xff\xff\xff\x01\x10\x08"s);
}

TEST_F(RunningDevServer, GivesEveryoneInTheRoomEachLineAndTheSpeakerTheCoachsReply) {
    tcp::socket speaker = Connect(), listener = Connect();
    const std::string line = "\x0a\x02me\x12\x03hey"s, welcome =
                                                           "\x0a\x05"
                                                           "Coach"
                                                           "\x12\x02Hi\x18\x01"s;
    // The listener's welcome is read before the speaker sends anything. Nothing orders two
    // connections against each other, so without this the line could be spoken before the listener
    // is in the room.
    asio::write(listener, asio::buffer(Frame('\xec')));
    EXPECT_EQ(ReadFrame(listener), "\x08\xec\x07\x12\x0d"s + welcome);

    asio::write(speaker,
                asio::buffer(Frame('\xe9', "\x0a\x07user-me") + Frame('\xec') + Frame('\xeb', "\x0a\x03hey"s)));
    EXPECT_THAT(ReadFrame(speaker), StartsWith("\x08\xe9\x07"s));
    EXPECT_EQ(ReadFrame(speaker), "\x08\xee\x07\x12\x06\x0a\x04News"s);
    EXPECT_EQ(ReadFrame(speaker), "\x08\xec\x07\x12\x0d"s + welcome);
    EXPECT_EQ(ReadFrame(speaker), "\x08\xeb\x07\x12\x09"s + line);
    // Field 3 marks what the coach says. This goes to the speaker alone: the listener gets the
    // line, and its next frame further down is already the voice message.
    EXPECT_EQ(ReadFrame(speaker),
              "\x08\xeb\x07\x12\x0e\x0a\x05"
              "Coach"
              "\x12\x03Yes\x18\x01"s);
    EXPECT_EQ(ReadFrame(listener), "\x08\xeb\x07\x12\x09"s + line);

    // A voice message travels without a text; one without a length is passed over.
    asio::write(speaker, asio::buffer(Frame('\xeb',
                                            "\x12\x04"
                                            "AAAA"s) +
                                      Frame('\xeb',
                                            "\x12\x04"
                                            "AAAA\x18\xdc\x0b"s)));
    // The client sends the recording in field 2 and its length in field 3; others receive them in
    // fields 4 and 5, after an empty text. Bytes dc 0b are 0x5c + 11 * 128 = 1500.
    const std::string voice =
        "\x0a\x02me\x12\x00\x22\x04"
        "AAAA\x28\xdc\x0b"s;
    EXPECT_EQ(ReadFrame(speaker), "\x08\xeb\x07\x12\x0f"s + voice);
    // The replies are used in turn, "Yes" and then "No". The voice message that was passed over
    // has not used one up.
    EXPECT_EQ(ReadFrame(speaker),
              "\x08\xeb\x07\x12\x0d\x0a\x05"
              "Coach"
              "\x12\x02No\x18\x01"s);
    EXPECT_EQ(ReadFrame(listener), "\x08\xeb\x07\x12\x0f"s + voice);

    // Who enters later hears the last line of the history.
    tcp::socket late = Connect();
    asio::write(late, asio::buffer(Frame('\xec')));
    EXPECT_EQ(ReadFrame(late), "\x08\xec\x07\x12\x0f"s + voice);
    EXPECT_EQ(ReadFrame(late), "\x08\xec\x07\x12\x0d"s + welcome);
}

TEST_F(RunningDevServer, DropsOnlyTheClientThatSendsNonsense) {
    // The first prefix announces a body of 4294967295 bytes. The second frame has a proper length,
    // but its single byte begins a number that never ends.
    for (const std::string& nonsense : {"\xff\xff\xff\xff"s, "\0\0\0\1\xff"s}) {
        tcp::socket socket = Connect();
        asio::write(socket, asio::buffer(nonsense));
        // The same process serves both rounds, so the second Connect also shows that dropping a
        // client leaves the server running.
        server.Await("dropped a client");
        char byte = 0;
        // The read fails once the server has closed the connection.
        EXPECT_THROW(asio::read(socket, asio::buffer(&byte, 1)), std::system_error);
    }
}

TEST_F(RunningDevServer, KeepsItsPortToItself) {
    // Takes the port after the last colon of the address, which the first server still holds.
    Program second = Start(url.substr(url.rfind(':') + 1));
    EXPECT_EQ(second.Finish(), EXIT_FAILURE);
    EXPECT_THAT(second.GetOutput(), HasSubstr("cannot listen on port"));
}

TEST_F(DevServer, NamesTheFileThatItCannotUse) {
    for (const char* file : {"server/world.json", "config.json"}) {
        // Both texts are valid JSON with the wrong content. The world file stays spoiled in the
        // second round, so the message must name config.json although both files are unusable by
        // then. The s suffix makes this a comparison of texts, not of pointers.
        Files::Replace(folder / file, file == "config.json"s ? "[]" : "{}");
        Program server = Start();
        EXPECT_EQ(server.Finish(), EXIT_FAILURE);
        EXPECT_THAT(server.GetOutput(), AllOf(StartsWith("brasca-devserver: "), HasSubstr(file)));
    }
}

}  // namespace
