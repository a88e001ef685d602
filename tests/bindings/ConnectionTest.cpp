/*
 * Runs a script's socket messages end to end, with a real TCP peer as the game server, and
 * compares whole frames byte by byte. Open has to come first: it publishes the script, wires up
 * the managers and waits for the connection. After that a frame from the peer reaches
 * Socket.Receive, whose answer returns over the same socket.
 */
#include <gmock/gmock.h>

#include "bindings/LuaBinder.h"
#include "framework/events/EventManager.h"
#include "game/lua/LuaManager.h"
#include "net/DataProxy.h"
#include "net/GameMessageHandler.h"
#include "net/NetworkManager.h"
#include "net/ReceiveDataCommand.h"
#include "services/App.h"
#include "support/LogCapture.h"
#include "support/Published.h"
#include "support/TcpPeer.h"

namespace Tovarin::Qor {
namespace {

using Testing::Framed, Testing::Frames, Testing::Hex, Testing::TcpPeer;

constexpr char Script[] = R"lua(
    local network, messages = Halvane.NetworkManager.Instance, Tovarin.Qor.SocketMessageManager.Instance
    Socket = {}

    function Main() end

    function Socket.Open(port)
        network:SetSocketServer("127.0.0.1", port)
        network:Connect()
    end

    function Socket.Greet() messages:Send(1001, "abc") end

    function Socket.Receive(code, bytes)
        if code == 13 then error("unlucky") end
        messages:Send(code, bytes:reverse())
    end
)lua";

/// A script from a bundle, which answers each message with its payload reversed, and the server's end of its socket.
struct Connection : Published {
    // This body runs before gameServer is destroyed, so the frame loop stops while the server's
    // socket still exists.
    ~Connection() override { Engine::FrameLoop::ShutDown(); }

    TcpPeer Open() {
        Publish("luascripts", {{"Lua/Main.lua.bytes", Script}});
        remote.Update("lua/main.lua", {.assetBundlePath = "luascripts.grebund"});
        Start();

        EventManager::Instance();
        NetworkManager::Instance()->RegisterMessageHandler(GameMessageHandler::Instance());
        App::Instance()->RegisterCommand("ReceiveData", TypeOf<ReceiveDataCommand>());
        App::Instance()->RegisterProxy(Make<DataProxy>());
        LuaManager::SetBinder(Bindings::LuaBinder::Bind);
        Await([](const Action& done) { LuaManager::Instance()->Initialize(done); });

        LuaManager::Instance()->CallFunction("Socket", "Open", false, {gameServer.GetPort()});
        EXPECT_TRUE(Frames::Await([] { return NetworkManager::Instance()->IsConnected(); }));
        return gameServer.Accept();
    }

    TcpPeer gameServer;
};

TEST_F(Connection, CarriesAScriptsMessagesBothWaysAlsoAByteAtATime) {
    const TcpPeer peer = Open();
    LuaManager::Instance()->CallFunction("Socket", "Greet", false);
    // Four bytes of big-endian length, here 8, precede a protocol-buffers body. Field 1 is the
    // code, E9 07 = 0x69 + 7 * 128 = 1001; field 2 is the payload of 3 bytes.
    EXPECT_EQ(peer.Read(12), Hex("00 00 00 08 08 E9 07 12 03 61 62 63"));

    peer.Write(Hex("00 00 00 06 08 05 12 02 0A 0B"));
    EXPECT_EQ(peer.Read(10), Hex("00 00 00 06 08 05 12 02 0B 0A"));

    // A frame passes after each byte, so the receiver must keep partial input between frames. The
    // code is the largest 32-bit value, and the payload has a zero byte and bytes above 7F, which
    // must survive the trip through Lua.
    for (const char byte : Hex("00 00 00 0B 08 FF FF FF FF 0F 12 03 00 80 FF")) {
        peer.Write({&byte, 1});
        Frames::Step();
    }
    EXPECT_EQ(peer.Read(15), Hex("00 00 00 0B 08 FF FF FF FF 0F 12 03 FF 80 00"));
}

TEST_F(Connection, GoesOnPastMessagesThatAreBrokenBareOrFailInTheScript) {
    const TcpPeer peer = Open();
    const Testing::LogCapture log;
    // FF is a varint cut short, 08 05 lacks the payload field, and 0D is the 13 at which the
    // script raises an error. The last body has an empty payload and is answered; as its reply is
    // the first to arrive, the others got none.
    for (const char* body : {"FF", "08 05", "08 0D 12 00", "08 07 12 00"}) peer.Write(Framed(Hex(body)));
    EXPECT_EQ(peer.Read(8), Framed(Hex("08 07 12 00")));
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("no protocol-buffers message"), testing::HasSubstr("unlucky")));
}

}  // namespace
}  // namespace Tovarin::Qor
