/*
 * Checks the reader and writer of the .NET binary serialization format. Small helpers assemble
 * streams record by record: Raw and Int give the bytes, String and Reference the entries, and
 * Stream adds the header and the end mark. Utils::Deserialize turns unreadable input into None,
 * while NrbfReader::Read throws and gives the reason, so tests pick the one they need. Written
 * output is compared byte for byte or read back.
 */
#include <gmock/gmock.h>

#include "framework/FrameworkConst.h"
#include "framework/Utils.h"
#include "framework/binary/NrbfReader.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The streams here are put together from the format's record layouts, without the writer's codes.

template <class... Codes>
std::string Raw(Codes... codes) {
    // Keeps the low byte of each number, which lets Int and Text pass shifted values without
    // masking.
    return {static_cast<char>(codes)...};
}

// Lowest byte first: 258 becomes 2, 1, 0, 0.
std::string Int(std::int32_t number) {
    return Raw(number, number >> 8, number >> 16, number >> 24);
}

// The length is in bytes, seven bits at a time from the lowest, with the high bit set while more
// follow: 300 becomes 0xAC, 0x02. Two length bytes are the most it makes, so the text must stay
// below 16,384 bytes.
std::string Text(const std::string& text) {
    return (text.size() < 128 ? Raw(text.size()) : Raw(text.size() | 128, text.size() >> 7)) + text;
}

std::string String(int id, const std::string& text) {
    return Raw(6) + Int(id) + Text(text);
}

// Stands for the object with this id, which may also come later in the stream.
std::string Reference(int id) {
    return Raw(9) + Int(id);
}

// The header names object 1 as the root, so the main record of each stream needs that id.
std::string Stream(const std::string& records) {
    return Raw(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Raw(11);
}

/// Up to and with its first pair, "a" to "1".
std::string DictionaryOpening(const std::string& version, int pairCount, int hashSize) {
    const std::string argument =
        "[System.String, mscorlib, Version=" + version + ", Culture=neutral, PublicKeyToken=b77a5c561934e089]";
    const std::string arguments = '[' + argument + ',' + argument + ']', generic = "System.Collections.Generic.";
    const std::string comparer = generic + "GenericEqualityComparer`1[" + argument + ']',
                      pair = generic + "KeyValuePair`2" + arguments;

    const std::string members = Int(4) + Text("Version") + Text("Comparer") + Text("HashSize") + Text("KeyValuePairs");
    // One kind for each member comes first, then the details in the same order: 8 is a 32-bit
    // integer, and a class is given by its name.
    const std::string types = Raw(0, 3, 0, 3) + Raw(8) + Text(comparer) + Raw(8) + Text(pair + "[]");
    // The comparer and the pairs are only referred to here; their records follow as objects 2 and
    // 3.
    const std::string values = Int(pairCount) + Reference(2) + Int(hashSize) + Reference(3);
    std::string records = Raw(4) + Int(1) + Text(generic + "Dictionary`2" + arguments) + members + types + values;
    records += Raw(4) + Int(2) + Text(comparer) + Int(0);
    records += Raw(7) + Int(3) + Raw(0) + Int(1) + Int(pairCount) + Raw(3) + Text(pair);
    // The first pair carries the full class layout under id -4. Its two values are the strings
    // that follow.
    records += Raw(4) + Int(-4) + Text(pair) + Int(2) + Text("key") + Text("value") + Raw(1, 1);
    return records + String(5, "a") + String(6, "1");
}

std::string NextPair(int id, const std::string& key, const std::string& value) {
    // Reuses the layout of pair -4, so it has to come after the opening. The opening's pair count
    // must include these pairs.
    return Raw(1) + Int(id) + Int(-4) + key + value;
}

/// With a shared text, a null and a text that is referred to before it is given.
std::string VersionTable() {
    return Stream(DictionaryOpening("4.0.0.0", 4, 7) + NextPair(-7, String(8, "b"), Reference(6)) +
                  NextPair(-9, String(10, "é"), Raw(10)) + NextPair(-11, Reference(12), Reference(5)) +
                  String(12, "late"));
}

Value Read(const std::string& stream) {
    return Utils::Deserialize(AsBytes(stream));
}

TEST(Nrbf, ReadsADictionaryFromAnotherWriter) {
    const auto table = Read(VersionTable()).As<Map<std::string>>();
    ASSERT_NE(table, nullptr);
    // The null value is read as empty text, and the last key is found though its string comes
    // after all the pairs.
    EXPECT_THAT(table->GetKeys(), ElementsAre("a", "b", "é", "late"));
    EXPECT_THAT(table->GetValues(), ElementsAre("1", "1", "", "a"));
}

TEST(Nrbf, WritesADictionaryAsTheFormatsOwnClass) {
    const auto table = Make<Map<std::string>>();
    EXPECT_EQ(Utils::Deserialize(Utils::Serialize(table)).To<Ref<Map<std::string>>>()->Count(), 0u);
    table->Set("a", "1");
    table->Set("b", "2");
    // An exact comparison, so the ids matter as well: one running count covers the table,
    // comparer, array, pairs and strings, with the pairs negated (-4, 5, 6, -7, 8, 9). The hash
    // size equals the number of pairs.
    EXPECT_EQ(AsText(Utils::Serialize(table)),
              Stream(DictionaryOpening("2.0.0.0", 2, 2) + NextPair(-7, String(8, "b"), String(9, "2"))));
}

TEST(Nrbf, ReadsPrimitivesAndArraysFromAnotherWriter) {
    EXPECT_EQ(
        Read(Stream(Raw(4) + Int(1) + Text("System.Int16") + Int(1) + Text("m_value") + Raw(0, 7) + Raw(0xFE, 0xFF))),
        Value(-2));
    EXPECT_THAT(*Read(Stream(Raw(15) + Int(1) + Int(1) + Raw(11) + Int(0x3FC00000))).To<Ref<List<float>>>(),
                ElementsAre(1.5f));
    // Four entries from three records: the string, a run of two nulls, and a reference to the
    // string.
    EXPECT_THAT(*Read(Stream(Raw(17) + Int(1) + Int(4) + String(2, "x") + Raw(13, 2) + Reference(2)))
                     .To<Ref<List<std::string>>>(),
                ElementsAre("x", "", "", "x"));
    const std::string library = Raw(12) + Int(9) + Text("Game");
    // The library record between the items fills no place in the array. The character becomes
    // text, and the unsigned 32-bit value with all bits set widens to 64 bits, as 4294967295 does
    // not fit a signed 32-bit integer.
    const auto mixed =
        Read(Stream(Raw(16) + Int(1) + Int(3) + Raw(8, 3) + "é" + library + Raw(14) + Int(1) + Raw(8, 15) + Int(-1)));
    EXPECT_EQ(*mixed.To<Ref<List<Value>>>(), (std::vector<Value>{"é", {}, std::int64_t{4'294'967'295}}));
}

template <class T>
void ExpectListToComeBack(const std::vector<T>& items) {
    EXPECT_EQ(*Utils::Deserialize(Utils::Serialize(Make<List<T>>(items))).template To<Ref<List<T>>>(), items);
}

TEST(Nrbf, ReadsBackWhatItWrites) {
    // Includes a number beyond 32 bits and a text whose length needs three prefix bytes.
    const std::vector<Value> scalars{true, -7, std::int64_t{1} << 40, 1.5f, -0.1, "", std::string(20'000, 'x')};
    for (const Value& value : scalars) EXPECT_EQ(Utils::Deserialize(Utils::Serialize(value)), value);
    EXPECT_EQ(Utils::Deserialize(Utils::Serialize(Engine::ToBytes("ab"))), Value(Engine::ToBytes("ab")));
    ExpectListToComeBack(scalars);
    ExpectListToComeBack<std::string>({"a", ""});
    ExpectListToComeBack<bool>({true, false});
    ExpectListToComeBack<double>({});
}

TEST(Nrbf, RaisesRatherThanWriteHalfAnObject) {
    // The list fails only at its second item, after a valid one, and must still raise.
    for (const Value& value :
         {Value(), Value(Make<Data>()), Value(Make<List<Value>>(std::vector<Value>{1, Make<Data>()}))})
        EXPECT_THROW(Utils::Serialize(value), Error);
}

TEST(Nrbf, RefusesHostileStreams) {
    // One text of 10,000 characters is referred to 9,999 times, so about 60 kilobytes would grow
    // to 100 million characters. The nested arrays each hold just the next one, 9,999 deep.
    std::string nested, shared = Raw(17) + Int(1) + Int(10'000) + String(2, std::string(10'000, 'x'));
    for (int id = 1; id < 10'000; ++id) {
        nested += Raw(16) + Int(id) + Int(1);
        shared += Reference(2);
    }
    // Other cases claim INT32_MAX items with no data behind them, or as a single run of nulls. The
    // limits therefore have to act on the claimed size, before memory is taken for it.
    const std::pair<std::string, const char*> cases[] = {
        {Raw(5) + Int(1) + Text("Halvane.BaseMono") + Int(0) + Int(2), "class"},
        {Raw(16) + Int(1) + Int(1) + Reference(1), "holds an object"},
        {Raw(17) + Int(1) + Int(1) + Reference(2), "missing"},
        {Raw(15) + Int(1) + Int(INT32_MAX) + Raw(9), "ends"},
        {Raw(16) + Int(1) + Int(INT32_MAX) + Raw(14) + Int(INT32_MAX), "expands"},
        {shared, "expands"},
        {nested, "nested"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { NrbfReader::Read(AsBytes(Stream(each.first))); },
                    testing::ThrowsMessage<Error>(HasSubstr(each.second)));
}

TEST(Nrbf, GivesNoneForEveryCutAndSurvivesEveryDamagedByte) {
    const std::string whole = VersionTable();
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_TRUE(Read(whole.substr(0, at)).IsNone()) << at;
        // The result is ignored because a changed byte may still leave a readable stream; what
        // counts is that the call returns without throwing.
        for (const int damage : {0, 14, 0xFF}) Read(std::string(whole).replace(at, 1, Raw(damage)));
    }
    const Testing::LogCapture log;
    FrameworkConst::Debug = true;
    Read("");
    Read("text");
    // One error for two reads: empty input gives None without a log entry.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("header")));
}

}  // namespace
}  // namespace Halvane
