#pragma once

#include <unordered_map>

#include "framework/binary/ByteBuffer.h"
#include "framework/binary/Nrbf.h"

namespace Halvane {

/// Reads an MS-NRBF stream from anyone. It reads the records as plain data first, and makes no type that they name.
class NrbfReader {
public:
    /// The kinds of value that `NrbfWriter` takes. Other integers widen to 32 or 64 bits, times are their ticks, a
    /// decimal is a double, a character is a text, and a null among texts is the empty text. Throws for any other
    /// stream.
    static Value Read(ByteSpan bytes);

private:
    /// A member or an element: a primitive, none, or the id of an object that may come later.
    struct Item {
        Value value;
        std::optional<std::int32_t> id;
    };

    struct DeclaredType {
        Nrbf::BinaryType kind = Nrbf::BinaryType::Object;
        Nrbf::Primitive primitive{};
    };

    struct ClassInfo {
        std::string name;
        Map<std::size_t> memberPlaces;
        std::vector<DeclaredType> memberTypes;
    };

    /// An object: of a class, an array of items, or else complete as a value.
    struct Node {
        const ClassInfo* info = nullptr;
        std::optional<Nrbf::BinaryType> elementKind;
        std::vector<Item> items;
        Value value;
    };

    explicit NrbfReader(ByteSpan bytes) : _in(Engine::ToBytes(bytes)), _allowance(bytes.size() + MaximumExpansion) {}

    /// Gives the id of the root.
    std::int32_t ReadStream();

    /// Skips libraries.
    Nrbf::Record NextRecord();

    /// Appends what the next record stands for: one item, or a run of at most `room` nulls.
    void ReadItems(std::vector<Item>& items, std::size_t room);
    std::int32_t ReadObject(Nrbf::Record record);
    Node ReadNode(Nrbf::Record record, std::int32_t id);
    const ClassInfo& ReadClassInfo(Nrbf::Record record, std::int32_t id);
    Node ReadMembers(const ClassInfo& info);
    Node ReadArray(Nrbf::Record record);
    DeclaredType ReadTypeDetail(Nrbf::BinaryType kind);
    Value ReadPrimitives(Nrbf::Primitive primitive, std::size_t count);
    Value ReadPrimitive(Nrbf::Primitive primitive);
    std::string ReadCharacter();
    std::string ReadText();
    std::size_t ReadCount();

    template <class Code>
    Code ReadCode() {
        return static_cast<Code>(_in.ReadByte());
    }

    Value ToValue(const Node& node);
    Value ToDictionary(const Node& node);
    Value ToScalar(const Item& item);
    const Node& NodeOf(const Item& item) const;
    static const Item& MemberOf(const Node& node, std::string_view name);

    /// Runs of nulls and shared texts let a few bytes stand for very many.
    void Spend(std::size_t bytes);

    static constexpr std::size_t MaximumExpansion = 64 << 20;

    ByteBuffer _in;
    std::unordered_map<std::int32_t, ClassInfo> _classes;
    std::unordered_map<std::int32_t, Node> _nodes;
    int _depth = 0;
    std::size_t _allowance;
};

}  // namespace Halvane
