/*
 * Turns one value into an NRBF stream: a header, the records of the root, then an end record.
 * Write makes a writer for the one call, and WriteRoot picks the layout by the kind of value. The
 * helpers append to one buffer and draw ids from one counter, so the order of calls is the order
 * of the bytes, and the root has to draw its id before anything else does.
 */
#include "framework/binary/NrbfWriter.h"

#include <bit>

namespace Halvane {
namespace {

using Nrbf::BinaryType, Nrbf::Primitive, Nrbf::Record;

// The header names the root before it is written. NextId counts up from 0, so the first id drawn
// is this one.
constexpr std::int32_t RootId = 1;
constexpr std::int32_t NoHeaders = -1;

// The oldest library version, which every reader maps to its own.
constexpr std::string_view StringArgument =
    "[System.String, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";

struct PrimitiveClass {
    Primitive code;
    std::string_view name;
};

// Also the check on what can be written: what WriteRoot and WriteItem have no other layout for
// ends here, and throws if it is no flag or number. A none as the root throws too, while a none in
// a list is caught earlier by WriteItem.
PrimitiveClass ClassOf(const Value& value) {
    if (value.If<bool>()) return {Primitive::Boolean, "System.Boolean"};
    if (value.If<std::int32_t>()) return {Primitive::Int32, "System.Int32"};
    if (value.If<std::int64_t>()) return {Primitive::Int64, "System.Int64"};
    if (value.If<float>()) return {Primitive::Single, "System.Single"};
    if (value.If<double>()) return {Primitive::Double, "System.Double"};
    const Ref<Object> object = value.As<Object>();
    throw Error("{} cannot be serialised", object           ? object->GetType().GetName()
                                           : value.IsNone() ? "none"
                                                            : value.ToString());
}

}  // namespace

Bytes NrbfWriter::Write(const Value& root) {
    NrbfWriter writer;
    writer.Begin(Record::Header, RootId);
    for (const std::int32_t field : {NoHeaders, Nrbf::MajorVersion, Nrbf::MinorVersion}) writer._out.WriteInt(field);
    writer.WriteRoot(root);
    writer.WriteCode(Record::MessageEnd);
    return writer._out.ToBytes();
}

// Primitive elements follow the array's header as bare values, since the header gives their kind
// once. Texts and mixed values are each a record of their own.
template <class T>
bool NrbfWriter::WriteList(const Value& root) {
    const Ref<List<T>> list = root.As<List<T>>();
    if (!list) return false;
    constexpr bool IsPrimitive = std::is_arithmetic_v<T>;
    Begin(IsPrimitive                ? Record::PrimitiveArray
          : std::is_same_v<T, Value> ? Record::ObjectArray
                                     : Record::StringArray,
          NextId());
    WriteCount(list->size());
    // A default T stands in for an element, so that an empty list states its kind as well.
    if (IsPrimitive) WriteCode(ClassOf(T()).code);
    for (const T& item : std::as_const(*list)) IsPrimitive ? WritePrimitive(item) : WriteItem(item);
    return true;
}

void NrbfWriter::WriteRoot(const Value& root) {
    if (const auto dictionary = root.As<Map<std::string>>()) return WriteDictionary(*dictionary);
    if (root.If<std::string>()) return WriteItem(root);
    // The same layout as a list of primitives, with the content copied in one piece.
    if (const Bytes* bytes = root.If<Bytes>()) {
        Begin(Record::PrimitiveArray, NextId());
        WriteCount(bytes->size());
        WriteCode(Primitive::Byte);
        return _out.WriteRaw(*bytes);
    }
    if (WriteList<std::string>(root) || WriteList<Value>(root) || WriteList<bool>(root) ||
        WriteList<std::int32_t>(root) || WriteList<std::int64_t>(root) || WriteList<float>(root) ||
        WriteList<double>(root))
        return;

    // A lone flag or number is no object, so it is written as an instance of its class with a
    // single member, whose value follows at once.
    const auto [code, name] = ClassOf(root);
    WriteClass(NextId(), name, {{Nrbf::BoxMember, BinaryType::Primitive, code}});
    WritePrimitive(root);
}

// Writes the dictionary's own members first and the objects they refer to after them. With two
// pairs the ids are 1 for the dictionary, 2 for the comparer, 3 for the array, -4 for the first
// pair, 5 and 6 for its texts, and -7, 8 and 9 for the second.
void NrbfWriter::WriteDictionary(const Map<std::string>& dictionary) {
    const std::string arguments = fmt::format("[{0},{0}]", StringArgument);
    const std::string comparerClass =
        fmt::format("System.Collections.Generic.GenericEqualityComparer`1[{}]", StringArgument);
    const std::string pairClass = "System.Collections.Generic.KeyValuePair`2" + arguments;
    const bool hasPairs = dictionary.Count() > 0;

    std::vector<Member> members{{"Version", BinaryType::Primitive, Primitive::Int32},
                                {"Comparer", BinaryType::SystemClass, {}, comparerClass},
                                {"HashSize", BinaryType::Primitive, Primitive::Int32}};
    // An empty dictionary leaves this member out altogether. The value below and the array itself
    // hang on the same flag, as the declared members and the values have to match.
    if (hasPairs) members.push_back({Nrbf::PairsMember, BinaryType::SystemClass, {}, pairClass + "[]"});
    WriteClass(NextId(), std::string(Nrbf::DictionaryClass) + arguments, members);

    // Version counts the changes, and a reader rounds HashSize up to a size of its own.
    const std::int32_t comparerId = NextId(), pairsId = NextId();
    // Values carry no names, so they must come in the order of the members declared above:
    // Version, Comparer, HashSize and then the pairs.
    WriteCount(dictionary.Count());
    Begin(Record::Reference, comparerId);
    WriteCount(dictionary.Count());
    if (hasPairs) Begin(Record::Reference, pairsId);

    WriteClass(comparerId, comparerClass, {});
    if (hasPairs) WritePairs(dictionary, pairsId, pairClass);
}

// The array names the class of its elements without the "[]" that the dictionary's member has. A
// plain array of rank 1 has one length and no lower bounds.
void NrbfWriter::WritePairs(const Map<std::string>& dictionary, std::int32_t id, std::string_view pairClass) {
    constexpr std::int32_t Rank = 1;
    Begin(Record::Array, id);
    WriteCode(Nrbf::PlainArray);
    _out.WriteInt(Rank);
    WriteCount(dictionary.Count());
    WriteCode(BinaryType::SystemClass);
    WriteText(pairClass);

    // What nothing refers to has a negative id.
    std::int32_t firstPairId = 0;
    // The first pair describes the class, and each later one only points to that description by
    // the first pair's id. Drawn ids start at 1, so 0 can mean that no pair has been written yet.
    dictionary.ForEach([&](const std::string& key, const std::string& value) {
        if (firstPairId == 0) {
            firstPairId = -NextId();
            WriteClass(firstPairId, pairClass,
                       {{Nrbf::PairKeyMember, BinaryType::String}, {Nrbf::PairValueMember, BinaryType::String}});
        } else {
            Begin(Record::ClassWithId, -NextId());
            _out.WriteInt(firstPairId);
        }
        WriteItem(key);
        WriteItem(value);
    });
}

void NrbfWriter::WriteClass(std::int32_t id, std::string_view name, const std::vector<Member>& members) {
    Begin(Record::SystemClassWithMembersAndTypes, id);
    WriteText(name);
    WriteCount(members.size());
    for (const Member& member : members) WriteText(member.name);
    // All the kinds come before the details of any, hence two loops. Only primitives and system
    // classes have a detail here; a text member has none.
    for (const Member& member : members) WriteCode(member.type);
    for (const Member& member : members) {
        if (member.type == BinaryType::Primitive) WriteCode(member.primitive);
        if (member.type == BinaryType::SystemClass) WriteText(member.className);
    }
}

// One element that tells its own kind. A text gets a new id each time, even if the same text was
// written before.
void NrbfWriter::WriteItem(const Value& item) {
    if (item.IsNone()) return WriteCode(Record::Null);
    if (const auto* text = item.If<std::string>()) {
        Begin(Record::String, NextId());
        return WriteText(*text);
    }
    WriteCode(Record::TypedPrimitive);
    WriteCode(ClassOf(item).code);
    WritePrimitive(item);
}

// Writes the bare value without its kind, and nothing at all for other kinds, so the caller must
// have stated the kind first.
void NrbfWriter::WritePrimitive(const Value& value) {
    if (const auto* flag = value.If<bool>()) _out.WriteByte(*flag);
    if (const auto* number = value.If<std::int32_t>()) _out.WriteInt(*number);
    if (const auto* number = value.If<std::int64_t>()) _out.WriteLong(*number);
    // The bits are kept as they are, not converted: 1.0f goes out as the integer 0x3F800000.
    if (const auto* number = value.If<float>()) _out.WriteInt(std::bit_cast<std::int32_t>(*number));
    if (const auto* number = value.If<double>()) _out.WriteLong(std::bit_cast<std::int64_t>(*number));
}

// The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
// with the top bit set on all but the last. A length of 300 gives 0xAC, then 0x02. The cast to a
// byte in WriteCode drops the higher bits.
void NrbfWriter::WriteText(std::string_view text) {
    size_t length = text.size();
    for (; length >= Nrbf::MoreLengthFlag; length >>= Nrbf::LengthGroupBits) WriteCode(length | Nrbf::MoreLengthFlag);
    WriteCode(length);
    _out.WriteRaw(AsBytes(text));
}

// The format holds counts as signed 32-bit numbers, so a larger one throws instead of wrapping to
// a negative.
void NrbfWriter::WriteCount(size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw Error("{} items are too many to be serialised", count);
    _out.WriteInt(static_cast<std::int32_t>(count));
}

void NrbfWriter::Begin(Record record, std::int32_t id) {
    WriteCode(record);
    _out.WriteInt(id);
}

}  // namespace Halvane
