#pragma once

#include "framework/binary/ByteBuffer.h"
#include "framework/binary/Nrbf.h"

namespace Halvane {

/// Writes one value as an MS-NRBF stream.
class NrbfWriter {
public:
    /// A `Map<std::string>`, a text, a flag, a number, bytes, or a `List` of texts, of flags, of one kind of number or
    /// of values that are such or none. Throws for anything else.
    static Bytes Write(const Value& root);

private:
    struct Member {
        std::string_view name;
        Nrbf::BinaryType type;
        Nrbf::Primitive primitive{};
        std::string className;
    };

    void WriteRoot(const Value& root);
    void WriteDictionary(const Map<std::string>& dictionary);
    void WritePairs(const Map<std::string>& dictionary, std::int32_t id, std::string_view pairClass);

    /// False when `root` is no list of that kind.
    template <class T>
    bool WriteList(const Value& root);

    /// Up to where its members' values begin.
    void WriteClass(std::int32_t id, std::string_view name, const std::vector<Member>& members);
    void WriteItem(const Value& item);
    void WritePrimitive(const Value& value);
    void WriteText(std::string_view text);
    void WriteCount(std::size_t count);
    void Begin(Nrbf::Record record, std::int32_t id);

    template <class Code>
    void WriteCode(Code code) {
        _out.WriteByte(static_cast<std::uint8_t>(code));
    }

    std::int32_t NextId() { return ++_lastId; }

    ByteBuffer _out;
    std::int32_t _lastId = 0;
};

}  // namespace Halvane
