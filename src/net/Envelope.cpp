/*
 * Converts an envelope to and from a wire message with two numbered fields, the code as a varint
 * and the payload as bytes.
 */
#include "net/Envelope.h"

#include "engine/system/codecs/WireMessage.h"

namespace Tovarin::Qor::Protobuf {
namespace {

constexpr int CodeField = 1;
constexpr int DataField = 2;

}  // namespace

Bytes Envelope::Serialize() const {
    Engine::WireMessage message;
    message.AddVarint(CodeField, code);
    if (data) message.AddBytes(DataField, *data);
    return message.Serialize();
}

void Envelope::Deserialize(ByteSpan bytes) {
    const Engine::WireMessage message(bytes);
    // A missing code reads as 0, and a larger number keeps only its low 32 bits.
    code = static_cast<std::uint32_t>(message.FindVarint(CodeField).value_or(0));
    data = message.FindBytes(DataField);
}

}  // namespace Tovarin::Qor::Protobuf
