#include "engine/assets/TextAsset.h"
#include "framework/events/EventManager.h"
#include "net/DataProxy.h"
#include "net/GameMessageHandler.h"
#include "net/NetworkManager.h"
#include "net/ReceiveDataCommand.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/TcpPeer.h"

namespace Tovarin::Qor {
namespace {

using Testing::Framed, Testing::Frames, Testing::Hex, Testing::TcpPeer;

constexpr char Script[] = R"lua(
    local network, messages = Halvane.NetworkManager.Instance, Tovarin.Qor.SocketMessageManager.Instance
    Socket = {}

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

/// Leads the calls that the connection makes into the test's own state.
struct StateHost : Object, virtual ScriptHost {
    explicit StateHost(Engine::LuaState& lua) : lua(lua) {}

    std::optional<Values> CallFunction(const std::string& moduleName, const std::string& funcName, bool,
                                       const Values& args) override {
        Require(lua.FindFunction(moduleName + "." + funcName), funcName).Call(args);
        return std::nullopt;
    }

    Value RunCode(const std::string& code, const std::string& chunkName) override { return lua.Run(code, chunkName); }
    void OpenPanel(const std::string&, bool, const Action&, const std::string&) override { ADD_FAILURE(); }
    void ClosePanel(const std::string&, bool, bool, const Action&) override { ADD_FAILURE(); }

    Engine::LuaState& lua;
};

/// A script from a bundle, which answers each message with its payload reversed, and the server's end of its socket.
struct Connection : Testing::BoundLuaTest {
    TcpPeer Open() {
        ScriptHost::Set(host);
        EventManager::Instance();
        NetworkManager::Instance()->RegisterMessageHandler(GameMessageHandler::Instance());
        App::Instance()->RegisterCommand("ReceiveData", TypeOf<ReceiveDataCommand>());
        App::Instance()->RegisterProxy(Make<DataProxy>());
        Frames::Step();

        const auto bundle = Testing::OpenBundle("luascripts", {{"Lua/Main.lua.bytes", Script}});
        lua->Run(Require(bundle->Load<Engine::TextAsset>("Lua/Main.lua.bytes"), "the script").GetText());
        lua->Run(fmt::format("Socket.Open({})", gameServer.GetPort()));
        EXPECT_TRUE(Frames::Await([] { return NetworkManager::Instance()->IsConnected(); }));
        return gameServer.Accept();
    }

    Ref<StateHost> host = Make<StateHost>(*lua);
    TcpPeer gameServer;
};

TEST_F(Connection, CarriesAScriptsMessagesBothWaysAlsoAByteAtATime) {
    const TcpPeer peer = Open();
    lua->Run("Socket.Greet()");
    EXPECT_EQ(peer.Read(12), Hex("00 00 00 08 08 E9 07 12 03 61 62 63"));

    peer.Write(Hex("00 00 00 06 08 05 12 02 0A 0B"));
    EXPECT_EQ(peer.Read(10), Hex("00 00 00 06 08 05 12 02 0B 0A"));

    for (const char byte : Hex("00 00 00 0B 08 FF FF FF FF 0F 12 03 00 80 FF")) {
        peer.Write({&byte, 1});
        Frames::Step();
    }
    EXPECT_EQ(peer.Read(15), Hex("00 00 00 0B 08 FF FF FF FF 0F 12 03 FF 80 00"));
}

TEST_F(Connection, GoesOnPastMessagesThatAreBrokenBareOrFailInTheScript) {
    const TcpPeer peer = Open();
    const Testing::LogCapture log;
    for (const char* body : {"FF", "08 05", "08 0D 12 00", "08 07 12 00"}) peer.Write(Framed(Hex(body)));
    EXPECT_EQ(peer.Read(8), Framed(Hex("08 07 12 00")));
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("no protocol-buffers message"), testing::HasSubstr("unlucky")));
}

}  // namespace
}  // namespace Tovarin::Qor
