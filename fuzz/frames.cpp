// What the game server sends: a byte stream that the socket cuts into frames, and each frame an envelope. The first
// byte picks the byte order and the size of the pieces that the stream arrives in.

#include "FuzzInput.h"
#include "net/Envelope.h"
#include "net/FrameCutter.h"
#include "net/SocketMessageManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fuzz::Input input(data, size);
    const std::uint8_t settings = input.TakeByte();
    const auto endian = settings & 1 ? Halvane::EndianType::LittleEndian : Halvane::EndianType::BigEndian;
    const std::size_t piece = (settings >> 1) + 1;
    Halvane::FrameCutter cutter(endian);
    std::size_t handed = 0;
    try {
        while (!input.IsEmpty())
            cutter.Feed(input.Take(piece), [&](Engine::Bytes body) {
                handed += body.size() + sizeof(std::uint32_t);
                try {
                    const auto response = Tovarin::Qor::SocketMessageManager::UnWrap(body);
                    // What the client hands on must be what it was sent.
                    auto again = Engine::Make<Tovarin::Qor::Protobuf::ResponseData>();
                    again->Deserialize(response->Serialize());
                    if (again->code != response->code || again->data != response->data) std::abort();
                } catch (const std::exception&) {
                }
            });
    } catch (const std::exception&) {
        return 0;
    }
    if (handed + cutter.GetPendingCount() != size - 1) std::abort();
    return 0;
}
