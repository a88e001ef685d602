/*
 * Tests the network manager over real TCP connections on the local machine, and the envelope and
 * resend logic that sits on top of it. Recorders stand in for the scripts' handlers and note what
 * reaches them, while a TcpPeer plays the server. Messages and connection events reach the
 * handlers as frames run, so a test acts first, then steps or awaits frames, and then compares.
 * Handlers are asked in the order of registration, and several tests depend on the fixture's first
 * recorder coming before those they add.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "framework/events/EventManager.h"
#include "net/GameMessageHandler.h"
#include "net/NetworkManager.h"
#include "support/LogCapture.h"
#include "support/TcpPeer.h"

namespace Tovarin::Qor {
namespace {

using namespace testing;
using Engine::Ref;
using Testing::Framed, Testing::Frames, Testing::Hex, Testing::TcpPeer;
using Texts = std::vector<std::string>;

struct Recorder : Object, virtual IMessageHandler {
    void OnConnect() override { states.emplace_back("connect"); }
    void OnDisconnect() override { states.emplace_back("disconnect"); }
    void OnException() override { states.emplace_back("exception"); }
    void OnSendCompleted() override { ++completedCount; }
    // The text is noted before it is compared, so a refused message still shows in the list of the
    // handler that refused it.
    bool OnSend(ByteSpan message) override { return sent.emplace_back(AsText(message)) != refused; }
    bool OnReceive(ByteSpan message) override { return received.emplace_back(AsText(message)) != refused; }

    std::string refused = "nothing";
    Texts states, sent, received;
    int completedCount = 0;
};

struct Network : Test {
    Network() {
        EventManager::Instance();
        network->RegisterMessageHandler(first);
        Frames::Step();
    }

    TcpPeer Connect() {
        // Without this, a state left from an earlier connection would end the wait at once.
        first->states.clear();
        network->SetSocketServer("127.0.0.1", server.GetPort());
        network->Connect();
        EXPECT_TRUE(Frames::Await([&] { return !first->states.empty(); }));
        return server.Accept();
    }

    /// Has all of it wait in the manager's queue.
    void Deliver(const std::string& stream) {
        TcpPeer peer = Connect();
        // A disabled manager hands out no messages but still reports states. The peer's close is
        // reported after its last message, so once the exception shows, the whole stream is
        // waiting.
        network->SetEnabled(false);
        peer.Write(stream);
        peer.Close();
        EXPECT_TRUE(Frames::Await([&] { return first->states.back() == "exception"; }));
        network->SetEnabled(true);
    }

    TcpPeer server;
    Ref<NetworkManager> network = NetworkManager::Instance();
    Ref<Recorder> first = Make<Recorder>(), second = Make<Recorder>();
};

TEST_F(Network, SpreadsABurstOverFramesByItsLimit) {
    Texts bodies;
    std::string stream;
    for (int i = 0; i < 25; ++i) stream += Framed(bodies.emplace_back(std::to_string(i)));
    // The first pass leaves the limit at its default and so checks that it is 10: 25 messages take
    // three frames. A limit of 0 means no limit, and one frame takes them all.
    for (const auto& [limit, counts] : {std::pair{10, std::vector{10, 20, 25}}, std::pair{0, std::vector{25}}}) {
        if (limit == 0) network->readMessageLimit = limit;
        Deliver(stream);
        for (const int count : counts) {
            Frames::Step();
            EXPECT_EQ(first->received.size(), count);
        }
        // Empties the list for the next pass while it compares the order.
        EXPECT_EQ(std::exchange(first->received, {}), bodies);
    }
}

TEST_F(Network, StopsOnlyThatMessageAtAHandlerThatRefusesIt) {
    // Null and repeated registrations must change nothing. Were the second recorder listed twice
    // it would note messages twice, and were the first one moved behind it, "b" would reach it.
    for (const auto& handler : {second, first, second, Ref<Recorder>()}) network->RegisterMessageHandler(handler);
    first->refused = "b";
    const TcpPeer peer = Connect();
    for (const char* body : {"a", "b", "c"}) {
        network->SendMessage(Engine::ToBytes(body));
        peer.Write(Framed(body));
    }
    // SendMessage just queues; no handler is asked before the queue is worked off.
    EXPECT_THAT(first->sent, IsEmpty());
    // Two frames of four length bytes and one letter make the 10 bytes, so "b" never went out.
    EXPECT_EQ(peer.Read(10), Framed("a") + Framed("c"));
    // The first recorder notes all three, the refused one included, but just two sends complete.
    ASSERT_TRUE(Frames::Await([&] { return first->received.size() == 3 && second->completedCount == 2; }));
    EXPECT_THAT(second->sent, ElementsAre("a", "c"));
    EXPECT_THAT(second->received, ElementsAre("a", "c"));

    network->RemoveMessageHandler(second);
    network->Disconnect();
    Frames::Step();
    EXPECT_THAT(first->states, ElementsAre("connect", "disconnect"));
    EXPECT_THAT(second->states, ElementsAre("connect"));
}

TEST_F(Network, ActsOnlyWithAServerAndReconnectsByFailing) {
    network->Connect();
    network->Disconnect();
    Frames::Step();
    EXPECT_THAT(first->states, IsEmpty());

    const TcpPeer peer = Connect();
    // Port 0 counts as no server, so Disconnect leaves the open connection alone.
    network->SetSocketServer("127.0.0.1", 0);
    network->Disconnect();
    EXPECT_TRUE(network->IsConnected());

    network->SetSocketServer("127.0.0.1", server.GetPort());
    // Reconnect ends the connection and reports an exception, as a failure would. The second call
    // finds nothing open and adds no second report.
    network->Reconnect();
    network->Reconnect();
    Frames::Step();
    EXPECT_THAT(first->states, ElementsAre("connect", "exception"));
    EXPECT_EQ(peer.Read(1), "");
}

TEST_F(Network, ClosesTheConnectionInSilenceWhenDestroyed) {
    const TcpPeer peer = Connect();
    network->DestroyNow();
    // An empty read means that the stream has ended.
    EXPECT_EQ(peer.Read(1), "");
    Frames::Step();
    EXPECT_THAT(first->states, ElementsAre("connect"));
}

TEST_F(Network, DropsABodyThatIsNoEnvelopeAndGoesOnInTheSameFrame) {
    // The game handler stands before the second recorder, so the body it fails on never gets that
    // far. The first body announces five bytes of data and holds one.
    network->RegisterMessageHandler(GameMessageHandler::Instance());
    network->RegisterMessageHandler(second);
    Deliver(Framed(Hex("12 05 61")) + Framed(Hex("08 01")));
    network->SendMessage(Engine::ToBytes("out"));

    // Capture starts after the delivery, so just the errors of the next frame count.
    const Testing::LogCapture log;
    Frames::Step();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no protocol-buffers message")));
    EXPECT_THAT(second->received, ElementsAre(Hex("08 01")));
    EXPECT_THAT(second->sent, ElementsAre("out"));
}

/// Takes messages that carry their place in the flood, and notes any that comes out of turn.
struct Sequence : Object, virtual IMessageHandler {
    void OnConnect() override {}
    void OnDisconnect() override {}
    void OnException() override {}
    void OnSendCompleted() override {}
    bool OnSend(ByteSpan) override { return true; }
    bool OnReceive(ByteSpan message) override {
        std::uint64_t place = 0;
        // Copied out because the bytes need not be aligned for a 64-bit number. A body must hold
        // at least eight bytes.
        std::memcpy(&place, message.data(), sizeof place);
        // After a message out of turn the count stands still, because the increment is skipped
        // once the flag is false.
        isInOrder = isInOrder && place == count++;
        return true;
    }

    static std::string Flood(std::uint64_t count, std::size_t size) {
        std::string stream;
        for (std::uint64_t place = 0; place < count; ++place) {
            std::string body(size, 'f');
            std::memcpy(body.data(), &place, sizeof place);
            stream += Framed(body);
        }
        return stream;
    }

    std::uint64_t count = 0;
    bool isInOrder = true;
};

TEST_F(Network, HoldsAFloodBackInTcpAndDeliversAllOfItInOrder) {
    struct Case {
        std::uint64_t count;
        std::size_t size;
    };
    // Many small messages meet the bound on the count, and a few large ones that on the bytes.
    for (const auto& [count, size] : {Case{20'000, 13}, {400, 64 << 10}}) {
        const auto sequence = Make<Sequence>();
        network->RegisterMessageHandler(sequence);
        const TcpPeer peer = Connect();
        // Writing blocks once the manager stops reading and TCP's buffers are full, so it needs
        // its own thread while this one runs frames. The thread is joined before the peer it
        // writes to is destroyed.
        std::jthread server([&] { peer.Write(Sequence::Flood(count, size)); });

        SocketClient::Backlog most;
        const auto measure = [&] {
            const SocketClient::Backlog backlog = network->GetReceiveBacklog();
            // Keeps the highest value of each measure, since a peak may be gone at the next look.
            // The waits below measure on each poll before they test their condition.
            most = {std::max(most.count, backlog.count), std::max(most.bytes, backlog.bytes),
                    most.isHoldingBack || backlog.isHoldingBack};
        };
        // The scripts take nothing for a while, and then their share of every frame.
        network->SetEnabled(false);
        ASSERT_TRUE(Frames::Await([&] { return measure(), most.isHoldingBack; })) << size;
        network->SetEnabled(true);
        ASSERT_TRUE(Frames::Await([&] { return measure(), sequence->count == count; })) << size;
        EXPECT_TRUE(sequence->isInOrder) << size;
        EXPECT_LE(most.count, SocketClient::MaxBacklogCount) << size;
        // The bytes may pass their bound by one message with its length; the count may not pass
        // its own.
        EXPECT_LE(most.bytes, SocketClient::MaxBacklogBytes + ReceiveQueue::LengthSize + size) << size;
        network->RemoveMessageHandler(sequence);
        // The first recorder has taken the whole flood as well.
        first->received.clear();
    }
}

TEST_F(Network, DisconnectsWithinAFrameDuringAFlood) {
    const TcpPeer peer = Connect();
    std::string flood;
    for (int i = 0; i < 20'000; ++i) flood += Framed("");
    peer.Write(flood + Framed("last"));
    // With ten messages a frame, nearly all of the flood is still to come when this returns, and
    // the disconnect must not wait for it.
    ASSERT_TRUE(Frames::Await([&] { return !first->received.empty(); }));

    network->Disconnect();
    Frames::Step();
    EXPECT_THAT(first->states, ElementsAre("connect", "disconnect"));
    EXPECT_EQ(peer.Read(1), "");
}

TEST(Envelope, IsWrittenAsCodeThenData) {
    struct Case {
        std::uint32_t code;
        const char *data, *bytes;
    };
    // Both fields are written even when they are zero or empty. Numbers go out in groups of seven
    // bits, lowest first: 1001 is 7 * 128 + 105, which gives E9 07.
    for (const auto& [code, data, bytes] : {Case{1001, "61 62 63", "08 E9 07 12 03 61 62 63"},
                                            {0, "", "08 00 12 00"},
                                            {0xFFFFFFFF, "00", "08 FF FF FF FF 0F 12 01 00"}})
        EXPECT_EQ(AsText(SocketMessageManager::Wrap(code, AsBytes(Hex(data)))->Serialize()), Hex(bytes));
}

TEST(Envelope, IsReadInAnyOrderAmongOtherFields) {
    const auto read = [](const char* bytes) { return SocketMessageManager::UnWrap(AsBytes(Hex(bytes))); };
    // The code stands behind the data here, with unknown fields before and between them that must
    // be skipped by their wire type.
    const auto mixed = read("1A 01 00 12 01 61 25 01 02 03 04 08 05");
    EXPECT_EQ(mixed->code, 5);
    EXPECT_EQ(mixed->data, Engine::ToBytes("a"));
    // Empty data and no data are kept apart: a field of length 0 gives empty bytes, a missing
    // field gives no value.
    EXPECT_EQ(read("08 05 12 00")->data, Bytes());
    for (const char* bare : {"08 05", ""}) EXPECT_FALSE(read(bare)->data) << bare;
    // In turn: a tag without its value, a number that does not end, a length beyond the input,
    // field number 0, and two wire types that cannot stand here.
    for (const char* broken : {"08", "08 80", "12 FF FF FF FF 0F", "00 00", "0C", "0F"})
        EXPECT_THROW(read(broken), Error) << broken;
}

struct Resend : Network {
    /// How often a message goes out again when the scripts report a reconnect after `seconds`.
    std::size_t CountResends(double seconds) {
        // One frame of that length both ages the last message and sends out what is queued. The
        // list is cleared after it, so just resends are counted.
        Frames::Step(1, seconds);
        first->sent.clear();
        // The loss is reported through another instance than the return, so the connected state
        // must be shared between instances.
        Make<SocketMessageManager>()->SetConnected(false);
        messages.SetConnected(true);
        Frames::Step();
        EXPECT_THAT(first->sent, Each(Hex("08 07 12 02 01 02")));
        return first->sent.size();
    }

    void Send() { messages.Send(7, AsBytes(Hex("01 02"))); }

    SocketMessageManager& messages = *SocketMessageManager::Instance();
};

TEST_F(Resend, SendsTheLastMessageOnceMoreWithinTwoMinutes) {
    messages.SetConnected(true);
    // An earlier message, to show that the last one alone is sent again.
    messages.Send(1, {});
    Send();
    EXPECT_EQ(CountResends(119), 1);
    // A resend uses the message up, so a second reconnect sends nothing.
    EXPECT_EQ(CountResends(0), 0);
    Send();
    EXPECT_EQ(CountResends(121), 0);
}

TEST_F(Resend, SkipsWhatWasSentWhileDownOrWasForgotten) {
    // No connection has been reported yet, so this message is not kept for a resend.
    Send();
    EXPECT_EQ(CountResends(1), 0);
    EXPECT_EQ(CountResends(1), 0);
    Send();
    messages.SetLastMessage(std::nullopt);
    EXPECT_EQ(CountResends(1), 0);
    Send();
    // A deliberate disconnect forgets the last message too, though it was sent while connected.
    messages.Disconnect();
    EXPECT_FALSE(messages.IsConnected());
    EXPECT_EQ(CountResends(1), 0);
}

}  // namespace
}  // namespace Tovarin::Qor
