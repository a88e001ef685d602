/*
 * Decodes an MS-NRBF stream into a `Value`: a text, a list, a byte array, a single primitive or a
 * dictionary of strings. It works in two passes, because a reference may name an object that comes
 * later in the stream. `ReadStream` first turns the records into nodes, kept by id in `_nodes`,
 * with class layouts in `_classes`. `ToValue` then starts at the root's node and looks up ids
 * through `NodeOf`. Input that breaks the format or holds an unsupported shape ends in an
 * exception, while `_depth` and `_allowance` bound the recursion and the memory that small input
 * can demand.
 */
#include "framework/binary/NrbfReader.h"

#include <bit>

#include "engine/text/Parse.h"
#include "engine/text/Unicode.h"

namespace Halvane {
namespace {

using Nrbf::BinaryType, Nrbf::Primitive, Nrbf::Record;

// Objects inside objects make `ReadObject`, `ReadNode` and `ReadItems` call each other, so this
// bounds the stack. The 33rd level fails.
constexpr int MaximumDepth = 32;
// Five groups of seven bits give 35, enough for any length that a 32-bit count can express.
constexpr int LongestLength = 5;

/// The two bits above a date's ticks name its time zone.
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;

// Never returns, which lets functions with a result end in a call to it.
[[noreturn]] void Fail(std::string_view reason) {
    throw Error("not a readable serialised object: {}", reason);
}

/// Grows as it reads, so that a false count allocates nothing.
template <class T, class Next>
Value ListOf(size_t count, Next next) {
    const auto list = Make<List<T>>();
    for (size_t i = 0; i < count; ++i) list->push_back(next(i).template To<T>());
    return list;
}

}  // namespace

Value NrbfReader::Read(ByteSpan bytes) {
    NrbfReader reader(bytes);
    // `ReadStream` is an argument, so it has filled the tables before `NodeOf` looks for the root.
    return reader.ToValue(reader.NodeOf({.id = reader.ReadStream()}));
}

std::int32_t NrbfReader::ReadStream() {
    if (ReadCode<Record>() != Record::Header) Fail("it has no header");
    const std::int32_t rootId = _in.ReadInt();
    _in.ReadInt();  // The id of a remote call's headers.
    // `||` reads from left to right, which matches the stream: the major version, then the minor.
    if (_in.ReadInt() != Nrbf::MajorVersion || _in.ReadInt() != Nrbf::MinorVersion) Fail("its version is unknown");
    // Stops at the end record, and bytes after it are not looked at. A record that is no object
    // fails in `ReadNode`.
    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record);
    return rootId;
}

Record NrbfReader::NextRecord() {
    for (;;) {
        // A library record may stand before any other, so it is skipped here for all callers. Its
        // id and name are read only to move past them.
        if (const auto record = ReadCode<Record>(); record != Record::Library) return record;
        _in.ReadInt();
        ReadText();
    }
}

// Appends what one record stands for: one item, or several for a run of nulls. `room` is the
// number of places still open, at least 1.
void NrbfReader::ReadItems(std::vector<Item>& items, size_t room) {
    switch (const Record record = NextRecord()) {
        case Record::Null: return items.push_back({});
        case Record::Reference: return items.push_back({.id = _in.ReadInt()});
        case Record::TypedPrimitive: return items.push_back({ReadPrimitive(ReadCode<Primitive>())});
        case Record::FewNulls:
        case Record::ManyNulls: {
            const size_t count = record == Record::FewNulls ? _in.ReadByte() : ReadCount();
            // A run must fill at least one place and may not go beyond the last, so the callers'
            // loops end at exactly their count.
            if (count == 0 || count > room) Fail("a run of nulls does not fit");
            // A run of five bytes can claim about two billion items, so their memory is charged
            // before it is taken.
            Spend(count * sizeof(Item));
            return items.resize(items.size() + count);
        }
        // An object written in place goes into the table like the others, and the item keeps only
        // its id, just as a reference does.
        default: return items.push_back({.id = ReadObject(record)});
    }
}

std::int32_t NrbfReader::ReadObject(Record record) {
    if (++_depth > MaximumDepth) Fail("it is nested too deeply");
    const std::int32_t id = _in.ReadInt();
    // `ReadNode` finishes before the insertion, so objects nested in this one enter the table
    // first.
    if (!_nodes.emplace(id, ReadNode(record, id)).second) Fail("two objects have one id");
    --_depth;
    return id;
}

NrbfReader::Node NrbfReader::ReadNode(Record record, std::int32_t id) {
    switch (record) {
        case Record::String: return {.value = ReadText()};
        case Record::ClassWithId: {
            // The record names an earlier object with the same class and takes over that object's
            // layout. The description must therefore have come before it.
            const auto known = _classes.find(_in.ReadInt());
            if (known == _classes.end()) Fail("an object's class is not described");
            return ReadMembers(known->second);
        }
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return ReadMembers(ReadClassInfo(record, id));
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray: return ReadArray(record);
        default: Fail("a record is unknown or out of place");
    }
}

const NrbfReader::ClassInfo& NrbfReader::ReadClassInfo(Record record, std::int32_t id) {
    const auto [entry, isNew] = _classes.try_emplace(id);
    if (!isNew) Fail("two classes have one id");
    ClassInfo& info = entry->second;
    info.name = ReadText();
    const size_t count = ReadCount();
    for (size_t place = 0; place < count; ++place) info.memberPlaces.Set(ReadText(), place);

    // The names have been read by now, each at least one byte long, so a false count has failed at
    // the end of the data before it could size this vector.
    info.memberTypes.resize(count);
    if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
        // The stream gives the kinds of all members first and only then their details, so the two
        // loops cannot be joined.
        for (DeclaredType& type : info.memberTypes) type.kind = ReadCode<BinaryType>();
        for (DeclaredType& type : info.memberTypes) type = ReadTypeDetail(type.kind);
    }
    if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes)
        _in.ReadInt();  // Its library.
    return info;
}

NrbfReader::Node NrbfReader::ReadMembers(const ClassInfo& info) {
    // The node points into `_classes`, so an entry there must stay in place while more are added.
    Node node{.info = &info};
    // Counts items rather than records, because one run of nulls may fill several members.
    while (node.items.size() < info.memberTypes.size()) {
        const DeclaredType type = info.memberTypes[node.items.size()];
        if (type.kind == BinaryType::Primitive) {
            // A primitive member is a bare value without a record code, since the class already
            // gives its type.
            node.items.push_back({ReadPrimitive(type.primitive)});
        } else {
            ReadItems(node.items, info.memberTypes.size() - node.items.size());
        }
    }
    return node;
}

NrbfReader::Node NrbfReader::ReadArray(Record record) {
    // Only a plain array of one dimension passes. The test also moves past both fields, which the
    // other array records do not have.
    if (record == Record::Array && (_in.ReadByte() != Nrbf::PlainArray || _in.ReadInt() != 1))
        Fail("an array is not a plain one");
    const size_t count = ReadCount();
    // A general array states its element type in the stream; for the other records the code itself
    // implies it. The count stands before the type, so it is read first.
    const DeclaredType type = ReadTypeDetail(record == Record::Array            ? ReadCode<BinaryType>()
                                             : record == Record::PrimitiveArray ? BinaryType::Primitive
                                             : record == Record::StringArray    ? BinaryType::String
                                                                                : BinaryType::Object);
    if (type.kind == BinaryType::Primitive) return {.value = ReadPrimitives(type.primitive, count)};

    // `elementKind` is what marks the node as an array for `ToValue`.
    Node node{.elementKind = type.kind};
    while (node.items.size() < count) ReadItems(node.items, count - node.items.size());
    return node;
}

NrbfReader::DeclaredType NrbfReader::ReadTypeDetail(BinaryType kind) {
    // The kind comes from a byte in the stream and may be beyond the last enumerator.
    if (kind > BinaryType::PrimitiveArray) Fail("a member's type is unknown");
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) return {kind, ReadCode<Primitive>()};
    // The class name is not kept, because objects carry their own description; it is read to reach
    // what follows.
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) ReadText();
    if (kind == BinaryType::Class) _in.ReadInt();  // Its library.
    return {kind};
}

Value NrbfReader::ReadPrimitives(Primitive primitive, size_t count) {
    const auto next = [&](size_t) { return ReadPrimitive(primitive); };
    switch (primitive) {
        // Bytes are taken in one step, and `ReadRaw` checks the count against the data before
        // anything is copied.
        case Primitive::Byte: return Engine::ToBytes(_in.ReadRaw(count));
        case Primitive::Boolean: return ListOf<bool>(count, next);
        case Primitive::Char: return ListOf<std::string>(count, next);
        case Primitive::Single: return ListOf<float>(count, next);
        case Primitive::Double:
        case Primitive::Decimal: return ListOf<double>(count, next);
        case Primitive::SByte:
        case Primitive::Int16:
        case Primitive::UInt16:
        case Primitive::Int32: return ListOf<std::int32_t>(count, next);
        // Takes the types that need more than a signed 32-bit number, with dates and time spans as
        // ticks. An unknown code comes here too, and `ReadPrimitive` refuses it at the first
        // element.
        default: return ListOf<std::int64_t>(count, next);
    }
}

Value NrbfReader::ReadPrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean: return _in.ReadByte() != 0;
        case Primitive::Byte: return _in.ReadByte();
        // The cast restores the sign: the byte 0xFF becomes -1, not 255.
        case Primitive::SByte: return static_cast<std::int8_t>(_in.ReadByte());
        case Primitive::Int16: return static_cast<std::int16_t>(_in.ReadShort());
        case Primitive::UInt16: return _in.ReadShort();
        case Primitive::Int32: return _in.ReadInt();
        // Goes through the unsigned type before widening, so that 0xFFFFFFFF becomes 4,294,967,295
        // and not -1.
        case Primitive::UInt32: return std::int64_t{static_cast<std::uint32_t>(_in.ReadInt())};
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan: return _in.ReadLong();
        case Primitive::DateTime: return _in.ReadLong() & TicksMask;
        // Built from the integer's bits because this format stores floats little-endian, while
        // `ByteBuffer::ReadFloat` expects them big-endian.
        case Primitive::Single: return std::bit_cast<float>(_in.ReadInt());
        case Primitive::Double: return std::bit_cast<double>(_in.ReadLong());
        case Primitive::Decimal: return Engine::Parse<double>(ReadText());
        case Primitive::Char: return ReadCharacter();
    }
    Fail("a primitive's type is unknown");
}

// The leading ones of a UTF-8 sequence give its length.
std::string NrbfReader::ReadCharacter() {
    const std::uint8_t first = _in.ReadByte();
    // "é" starts with 0xC3, which has two leading ones, so one more byte follows. ASCII has none,
    // and `max` turns the resulting -1 into 0.
    const ByteSpan rest = _in.ReadRaw(std::max(std::countl_one(first) - 1, 0));
    return Engine::ToValidUtf8(static_cast<char>(first) + std::string(AsText(rest)));
}

std::string NrbfReader::ReadText() {
    size_t length = 0;
    for (int group = 0; group < LongestLength; ++group) {
        const size_t bits = _in.ReadByte();
        // `%` drops the flag and binds before the shift. The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= bits % Nrbf::MoreLengthFlag << (group * Nrbf::LengthGroupBits);
        if (bits < Nrbf::MoreLengthFlag) return Engine::ToValidUtf8(AsText(_in.ReadRaw(length)));
    }
    Fail("a text's length does not end");
}

size_t NrbfReader::ReadCount() {
    const std::int32_t count = _in.ReadInt();
    // A negative count would become a huge `size_t`.
    if (count < 0) Fail("a count is negative");
    return count;
}

Value NrbfReader::ToValue(const Node& node) {
    if (node.elementKind) {
        const auto next = [&](size_t i) { return ToScalar(node.items[i]); };
        const size_t count = node.items.size();
        // Elements must be texts, primitives or nulls; `ToScalar` refuses an array or object
        // within the array.
        return node.elementKind == BinaryType::String ? ListOf<std::string>(count, next) : ListOf<Value>(count, next);
    }
    if (!node.info) return node.value;
    // Compares only the beginning, because the type arguments follow the name. It comes before the
    // next test, since this name starts with "System." too.
    if (node.info->name.starts_with(Nrbf::DictionaryClass)) return ToDictionary(node);
    if (node.info->name.starts_with("System.") && node.items.size() == 1)
        return ToScalar(MemberOf(node, Nrbf::BoxMember));
    Fail("its class is none that can be read");
}

Value NrbfReader::ToDictionary(const Node& node) {
    const auto dictionary = Make<Map<std::string>>();
    // A dictionary without its pairs, or with null in their place, counts as empty.
    if (!node.info->memberPlaces.Contains(Nrbf::PairsMember)) return dictionary;
    const Item& pairsItem = MemberOf(node, Nrbf::PairsMember);
    if (!pairsItem.id && pairsItem.value.IsNone()) return dictionary;

    const Node& pairs = NodeOf(pairsItem);
    if (!pairs.elementKind) Fail("a dictionary's pairs are no array");
    for (const Item& item : pairs.items) {
        // A null in place of a pair has no id, so `NodeOf` fails on it.
        const Node& pair = NodeOf(item);
        const Value key = ToScalar(MemberOf(pair, Nrbf::PairKeyMember));
        if (key.IsNone()) Fail("a key is null");
        dictionary->Set(key.To<std::string>(), ToScalar(MemberOf(pair, Nrbf::PairValueMember)).To<std::string>());
    }
    return dictionary;
}

// Follows at most one reference, and only to a text, so objects that refer to each other cannot
// cause endless recursion.
Value NrbfReader::ToScalar(const Item& item) {
    if (!item.id) return item.value;
    const auto* text = NodeOf(item).value.If<std::string>();
    if (!text) Fail("it holds an object where a text or a primitive can be read");
    // Charged at each use, because many short references may name one long text and each of them
    // copies it: a thousand references to 1 MB make 1 GB.
    Spend(text->size());
    return *text;
}

const NrbfReader::Node& NrbfReader::NodeOf(const Item& item) const {
    // An item without an id is treated like an id that is not in the table.
    const auto found = item.id ? _nodes.find(*item.id) : _nodes.end();
    if (found == _nodes.end()) Fail("an object is missing");
    return found->second;
}

const NrbfReader::Item& NrbfReader::MemberOf(const Node& node, std::string_view name) {
    const size_t* place = node.info ? node.info->memberPlaces.Find(name) : nullptr;
    if (!place) Fail(fmt::format("an object has no member \"{}\"", name));
    // The index is in range because `ReadMembers` fills exactly one item for each member of the
    // class. Texts and arrays have no `info` and fail above.
    return node.items[*place];
}

void NrbfReader::Spend(size_t bytes) {
    // Compared before subtracting, so the allowance cannot fall below zero. Runs of nulls and
    // copied texts draw on the same amount for the whole read.
    if (bytes > _allowance) Fail("it expands too far");
    _allowance -= bytes;
}

}  // namespace Halvane
