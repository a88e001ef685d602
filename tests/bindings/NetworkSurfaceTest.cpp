/*
 * Checks how the network manager sends strings and bytes, with a component that notes what it
 * hears and a local TCP server that reads what really goes out. A string names a method to call on
 * the manager's object; a byte array goes to the socket as a framed message.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/MethodList.h"
#include "framework/events/EventManager.h"
#include "net/NetworkManager.h"
#include "support/BoundLuaTest.h"
#include "support/TcpPeer.h"

namespace Halvane {
namespace {

using Testing::Framed, Testing::Frames, Testing::Hex;

struct Ear : BaseMono {
    // A method can be called by name only once it is listed here.
    void ListMethods(MethodList& methods) override { methods.Add("Hear", this, &Ear::Hear); }
    void Hear(const Value& value) { heard.push_back(value.ToString()); }

    std::vector<std::string> heard;
};

struct NetworkSurface : Testing::BoundLuaTest {
    NetworkSurface() { lua->Run("network = Halvane.NetworkManager.Instance"); }
};

TEST_F(NetworkSurface, SendMessageTakesAStringAsAMethodsName) {
    const auto ear = GetManagerObject().AddComponent<Ear>();
    // ReceiverOptional in second place is read as the option and not as the value, so the second
    // call passes nil, heard as an empty text. It also lets the call to Nothing pass without an
    // error.
    lua->Run(R"lua(
        local optional = Engine.Component.ReceiverOptional
        network:SendMessage("Hear")
        network:SendMessage("Hear", optional)
        network:SendMessage("Hear", "two")
        network:SendMessage("Hear", 3, optional)
        network:SendMessage("Nothing", optional)
    )lua");
    EXPECT_THAT(ear->heard, testing::ElementsAre("", "", "two", "3"));
    ExpectErrors({{"network:SendMessage('Nothing')", "Nothing"},
                  {"network:SendMessage({})", "invalid arguments to method: Halvane.NetworkManager.SendMessage"}});
}

TEST_F(NetworkSurface, SendsByteArraysAndTheLastMessageAsTheyAre) {
    EventManager::Instance();
    Frames::Step();
    const Testing::TcpPeer server;
    lua->Run(fmt::format("network:SetSocketServer('127.0.0.1', {}); network:Connect()", server.GetPort()));
    ASSERT_TRUE(Frames::Await([&] { return Evaluate("network:IsConnected()") == "true"; }));
    // SetConnected(true) sends the last message if there is one; nil clears it, so "forgotten"
    // must not arrive.
    lua->Run(R"lua(
        local buffer = Halvane.ByteBuffer.New()
        buffer:WriteShort(258)
        network:SendMessage(buffer:ToBytes())

        local messages = Tovarin.Qor.SocketMessageManager.New()
        messages:SetConnected(true)
        messages:SetLastMessage("forgotten")
        messages:SetLastMessage(nil)
        messages:SetConnected(true)
        messages:SetLastMessage("again")
        messages:SetConnected(true)
    )lua");
    // The short 258 is 0x0102 and goes out low byte first. Two payloads of 2 and 5 bytes with 4
    // bytes of framing each make the 15 bytes read.
    EXPECT_EQ(server.Accept().Read(15), Framed(Hex("02 01")) + Framed("again"));
    ExpectResults(
        {{"Tovarin.Qor.SocketMessageManager.Instance:Receive('\\8\\1')", "Tovarin.Qor.Protobuf.ResponseData"}});
}

}  // namespace
}  // namespace Halvane
