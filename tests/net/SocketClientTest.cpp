/*
 * Tests the frame cutter, which turns a byte stream into length-prefixed bodies, and then the
 * socket client that carries such frames over TCP. The cutter is fed directly, in pieces of chosen
 * sizes. For the client, a fixture writes events and message bodies to one list, so a test can
 * check their order against each other. Next waits for a number of entries and empties the list,
 * and Rest first lets the background work finish, which makes it possible to check that nothing
 * more came.
 */
#include <gmock/gmock.h>

#include "engine/core/Threads.h"
#include "framework/events/EventManager.h"
#include "net/SocketClient.h"
#include "support/TcpPeer.h"

namespace Halvane {
namespace {

using namespace testing;
using Testing::Framed, Testing::Frames, Testing::Hex, Testing::TcpPeer;
using Texts = std::vector<std::string>;

Texts Cut(FrameCutter& cutter, std::string_view bytes, std::size_t step = std::string::npos) {
    Texts bodies;
    // The last piece may be shorter than the step, and remove_prefix must not go past the end.
    for (; !bytes.empty(); bytes.remove_prefix(std::min(step, bytes.size())))
        cutter.Feed(AsBytes(bytes.substr(0, step)), [&](const Bytes& body) { bodies.emplace_back(AsText(body)); });
    return bodies;
}

TEST(FrameCutter, GivesTheSameFramesHoweverTheStreamIsSplit) {
    const std::string big(20'000, 'x');
    // The tail announces five bytes and brings one, so its five bytes in all stay pending whatever
    // the split.
    const std::string stream = Framed("one") + Framed("") + Framed(big) + Framed("2") + Hex("00 00 00 05 61");
    for (const std::size_t step : {1, 2, 3, 7, 8192, 50'000}) {
        FrameCutter cutter(EndianType::BigEndian);
        EXPECT_THAT(Cut(cutter, stream, step), ElementsAre("one", "", big, "2")) << step;
        EXPECT_EQ(cutter.GetPendingCount(), 5) << step;
    }
}

TEST(FrameCutter, HoldsAnEmptyFrameUntilAnotherByteArrives) {
    FrameCutter cutter(EndianType::BigEndian);
    // A frame without a body is given out when the next byte comes, here the first byte of another
    // length.
    EXPECT_THAT(Cut(cutter, Framed("")), IsEmpty());
    EXPECT_THAT(Cut(cutter, Hex("00")), ElementsAre(""));
}

TEST(FrameCutter, TakesLengthsUpToTheLimitInEitherByteOrder) {
    for (const auto& [order, frame] : {std::pair{EndianType::BigEndian, "00 00 00 02 61 62"},
                                       std::pair{EndianType::LittleEndian, "02 00 00 00 61 62"}}) {
        EXPECT_EQ(AsText(FrameCutter::MakeFrame(AsBytes("ab"), order)), Hex(frame));
        FrameCutter cutter(order);
        EXPECT_THAT(Cut(cutter, Hex(frame)), ElementsAre("ab"));
        // The limit itself is still a valid length; one byte more throws. The same cutter goes on
        // from frame to frame.
        EXPECT_EQ(Cut(cutter, AsText(FrameCutter::MakeFrame(Bytes(FrameCutter::Limit), order))).size(), 1);
        EXPECT_THROW(Cut(cutter, AsText(FrameCutter::MakeFrame(Bytes(FrameCutter::Limit + 1), order))), Error);
    }
}

struct Socket : Test {
    Socket() {
        EventManager::Instance();
        Frames::Step();
        client->OnRegister();
        for (const char* type : {"OnConnect", "OnSendCompleted", "OnDisconnect", "OnException"}) {
            client->AddListener(type, [this](const Ref<IEvent>& e) {
                TakeMessages();
                events.emplace_back(e->GetEventType());
            });
        }
    }

    /// Those that came before an event show before it.
    void TakeMessages() {
        while (const std::optional<Bytes> body = client->TakeMessage()) events.emplace_back(AsText(*body));
    }

    TcpPeer Connect() {
        client->Connect("localhost", server.GetPort());
        TcpPeer peer = server.Accept();
        // Takes OnConnect off the list, so tests see just what comes later. It also shows that
        // replacing an open connection raises no other event.
        EXPECT_THAT(Next(1), ElementsAre("OnConnect"));
        return peer;
    }

    /// The events since the last look, once there are that many. A message shows as its body.
    Texts Next(std::size_t count) {
        EXPECT_TRUE(Frames::Await([&] {
            TakeMessages();
            return events.size() >= count;
        }));
        // May hold more than the number asked for, if more had come by then.
        return std::exchange(events, {});
    }

    /// The same, once nothing more can come.
    Texts Rest() {
        // The order matters: workers may still queue events until they are joined, and the queue
        // is run after that.
        Engine::Threads::JoinWorkers();
        EventDispatcher::ExecuteQueue(0);
        return Next(0);
    }

    TcpPeer server;
    Texts events;
    Ref<SocketClient> client = Make<SocketClient>();
};

TEST_F(Socket, WritesFramesWholeAndInOrderAndReadsThemBack) {
    const TcpPeer peer = Connect();
    const std::string big(8'000'000, 'b');
    for (const std::string& body : {big, std::string("hello"), std::string()}) client->SendMessage(AsBytes(body));
    // The extra 17 bytes are the lengths of three frames, 12, and the five letters of hello. A
    // plain truth check keeps megabytes of text out of a failure's output.
    EXPECT_TRUE(peer.Read(big.size() + 17) == Framed(big) + Hex("00 00 00 05 68 65 6C 6C 6F 00 00 00 00"));
    EXPECT_EQ(Next(3), Texts(3, "OnSendCompleted"));

    peer.Write(Framed("a") + Framed(big) + Framed("c"));
    EXPECT_TRUE(Next(3) == (Texts{"a", big, "c"}));
}

TEST_F(Socket, StillSendsWhatWasWrittenBeforeAClose) {
    const TcpPeer peer = Connect();
    client->SendMessage(AsBytes("so"));
    client->SendMessage(AsBytes("long"));
    client->Close(CloseType::Disconnect);
    // The client counts as closed at once, while what it has accepted still goes out.
    EXPECT_FALSE(client->IsConnected());
    // Asking for more than the 14 bytes sent also shows that the stream ends after them.
    EXPECT_EQ(peer.Read(100), Framed("so") + Framed("long"));
    EXPECT_EQ(Rest().back(), "OnDisconnect");
}

TEST_F(Socket, ReportsThePeersCloseOnceAfterItsLastMessage) {
    // The peer is a temporary, so its connection closes at the end of this statement.
    Connect().Write(Framed("bye"));
    EXPECT_THAT(Next(2), ElementsAre("bye", "OnException"));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_THAT(Rest(), IsEmpty());
}

TEST_F(Socket, ReportsAResetDuringAWriteOnce) {
    TcpPeer peer = Connect();
    // Far more than the socket buffers take, so the write is still under way when the peer closes
    // with data unread. Reading one byte first makes sure that it has begun. Both directions may
    // then fail, but one event is raised.
    client->SendMessage(Bytes(64'000'000));
    peer.Read(1);
    peer.Close();
    EXPECT_THAT(Next(1), ElementsAre("OnException"));
    EXPECT_THAT(Rest(), IsEmpty());
}

TEST_F(Socket, ClosesAtAFrameBeyondTheLimit) {
    const TcpPeer peer = Connect();
    peer.Write(Framed("fine") + Hex("FF FF FF FF"));
    EXPECT_THAT(Next(2), ElementsAre("fine", "OnException"));
    EXPECT_EQ(peer.Read(1), "");
}

TEST_F(Socket, FailsASendWithoutAConnectionAndAConnectThatCannotStart) {
    client->SendMessage(AsBytes("lost"));
    // Cut down to 16 bits this would be the server's real port, so a connect that ignored the
    // range would succeed.
    client->Connect("127.0.0.1", 65536 + server.GetPort());
    EXPECT_THAT(Rest(), ElementsAre("OnException", "OnException"));
}

TEST_F(Socket, RaisesNothingForARefusedConnect) {
    // The temporary peer is gone after this line, which leaves a port on which nobody listens.
    const int deadPort = TcpPeer().GetPort();
    client->Connect("127.0.0.1", deadPort);

    // A refusal shows nowhere, so another client's round trips give it the time to come.
    const auto other = Make<SocketClient>();
    for (int round = 0; round < 20; ++round) {
        other->Connect("127.0.0.1", server.GetPort());
        const TcpPeer peer = server.Accept();
        ASSERT_TRUE(Frames::Await([&] { return other->IsConnected(); }));
    }
    EXPECT_FALSE(client->IsConnected());
    EXPECT_THAT(Rest(), IsEmpty());
    // A refusal must leave the client able to connect.
    Connect();
}

TEST_F(Socket, CarriesNoBytesOverToTheNextConnection) {
    const TcpPeer first = Connect();
    first.Write(Hex("00 00 00 09 61"));
    // Waits until the unfinished frame has arrived. Were it kept, the next connection's first
    // bytes would be taken as the rest of its nine.
    ASSERT_TRUE(Frames::Await([&] { return client->RemainingBytes() == 5; }));

    const TcpPeer second = Connect();
    second.Write(Framed("fresh"));
    EXPECT_THAT(Next(1), ElementsAre("fresh"));
    // The new connection has closed the old one.
    EXPECT_EQ(first.Read(1), "");
}

TEST_F(Socket, IsNotTouchedByWhatAnOldConnectionCompletesLate) {
    // Several rounds, because the late completions may fall at different moments.
    for (int round = 0; round < 5; ++round) {
        TcpPeer old = Connect();
        client->SendMessage(Bytes(16'000'000));
        // The old write has begun but cannot finish, so it ends after the client has moved on to
        // the next connection.
        old.Read(1);
        const TcpPeer current = Connect();
        old.Write(Framed("stale"));
        old.Close();
        current.Write(Framed("fresh"));
        // Neither the stale message nor the old connection's failure may show here.
        ASSERT_THAT(Next(1), ElementsAre("fresh"));
        ASSERT_TRUE(client->IsConnected());
        // Unlike Close with CloseType::Disconnect, this raises no event, so the rest must be
        // empty.
        client->Disconnect();
        ASSERT_THAT(Rest(), IsEmpty());
    }
}

}  // namespace
}  // namespace Halvane
