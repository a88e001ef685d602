/*
 * Binds `ByteBuffer` for Lua, pairing a write method with a read method for each numeric type,
 * strings, byte arrays and nested buffers. A script starts from an empty buffer or from existing
 * bytes.
 */
#include "bindings/Unit.h"
#include "framework/binary/ByteBuffer.h"

namespace Bindings {

BRASCA_UNIT(Halvane_ByteBufferWrap) {
    // `ReadBuffer` goes through a lambda that builds a `std::string` from the text form of the
    // bytes, so the value given to Lua owns its characters. The one-argument constructor takes an
    // optional, which leaves room for absent data.
    lua.Class<ByteBuffer>("ByteBuffer")
        .Method("Close", &ByteBuffer::Close)
        .Method("WriteByte", &ByteBuffer::WriteByte, Names("v"))
        .Method("WriteInt", &ByteBuffer::WriteInt, Names("v"))
        .Method("WriteShort", &ByteBuffer::WriteShort, Names("v"))
        .Method("WriteLong", &ByteBuffer::WriteLong, Names("v"))
        .Method("WriteFloat", &ByteBuffer::WriteFloat, Names("v"))
        .Method("WriteDouble", &ByteBuffer::WriteDouble, Names("v"))
        .Method("WriteString", &ByteBuffer::WriteString, Names("v"))
        .Method("WriteBytes", &ByteBuffer::WriteBytes, Names("v"))
        .Method("WriteBuffer", &ByteBuffer::WriteBuffer, Names("strBuffer"))
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Method("ReadBuffer", [](ByteBuffer& self) { return std::string(AsText(self.ReadBuffer())); })
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("Flush", &ByteBuffer::Flush)
        .Constructor(New<>())
        .Constructor(New<std::optional<Bytes>>(), Names("data"));
}

}  // namespace Bindings
