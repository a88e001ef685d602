#pragma once

#include <cstdint>
#include <string_view>

/// The codes and names of the published MS-NRBF format that the reader and the writer share.
namespace Halvane::Nrbf {

enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    MessageEnd,
    Library,
    FewNulls,
    ManyNulls,
    PrimitiveArray,
    ObjectArray,
    StringArray
};

/// What a member or an array is declared to hold.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64
};

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

/// The shape of an array with one dimension that counts from 0.
constexpr std::uint8_t PlainArray = 0;

/// A text's length is written in groups of bits, lowest first, each but the last with the flag above them.
constexpr int LengthGroupBits = 7;
constexpr std::uint8_t MoreLengthFlag = 1 << LengthGroupBits;

constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PairsMember = "KeyValuePairs";
constexpr std::string_view PairKeyMember = "key";
constexpr std::string_view PairValueMember = "value";

/// The one member of a primitive that stands alone.
constexpr std::string_view BoxMember = "m_value";

}  // namespace Halvane::Nrbf
