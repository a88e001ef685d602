/*
 * Checks the forgiving JSON reader, which turns a document into records, lists and text and hands
 * the root to a callback. Outline flattens that tree into one line, so a single comparison covers
 * names, order and nesting. Without an asyncParser the callback runs inside Parse and failures are
 * thrown to the caller. With one set, the callbacks arrive on the main thread as frames run, and a
 * failure is logged instead.
 */
#include <gmock/gmock.h>

#include "engine/core/Threads.h"
#include "framework/json/JSONParser.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A record becomes {key=value;}, a list [items] and None "~", so a missing value cannot be
// mistaken for empty text.
std::string Outline(const Value& value) {
    std::string text;
    if (const auto record = value.As<Data>()) {
        for (const std::string& key : record->GetKeys()) text += key + '=' + Outline(record->Get(key)) + ';';
        return '{' + text + '}';
    }
    if (const auto list = value.As<DataList>()) {
        for (const Ref<IData>& item : *list) text += Outline(item);
        return '[' + text + ']';
    }
    return value.IsNone() ? "~" : value.To<std::string>();
}

// Fits direct parsing only: the callback writes to a local by reference, so it has to run before
// Parse returns. The starting text shows up if it does not run.
std::string Parsed(const std::string& text) {
    std::string outline = "no callback";
    JSON::Parse(text, [&](const Ref<Data>& root) { outline = Outline(root); });
    return outline;
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + std::string(depth, '}');
}

TEST(JSON, ReadsLenientlyIntoRecordsOfText) {
    // Names are lowered, and a repeated one takes the later value but keeps its first place.
    // Numbers stay text, so 1.50 keeps its zero. Empty values are dropped, a bare list item is
    // wrapped as {value=1;}, and a list within a list becomes None. Unquoted text loses its
    // spaces. Half a surrogate pair turns into U+FFFD. If the text breaks off, the innermost open
    // record is the root; after several roots the last one counts.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Name": "B o", "Age": 1.50, "t": true, "n": null})", "{name=B o;age=1.50;t=true;n=null;}"},
        {R"({"a": [1, "", {"b": 2}, [3]], "e": ""})", "{a=[{value=1;}{b=2;}~];}"},
        {R"({" a ": 1, " b ": {}, " c ": 3})", "{ a =1;b={};c=3;}"},
        {R"({"a": 1, "b": 2, "A": 3})", "{a=3;b=2;}"},
        {"{\"a\": \"x\r\ny\\n\\\"\\\\\\/\"}", "{a=xy\n\"\\/;}"},
        {R"({"a": "\u00e9\uD83D\ude00\ud83dx"})", "{a=é😀\uFFFDx;}"},
        {R"({a: two words,, b:, 5, c: x\éy])", "{a=twowords;c=xy;}"},
        {R"({"a": {"b": 1,)", "{b=1;}"},
        {R"({"a": 1}{"b": 2})", "{b=2;}"},
        {"\uFEFF{\"a\": 1}\\", "{a=1;}"},
        {"{r:[{A:1,b:2},{A:3,b:4},{b:5,A:6},{c:1,C:2},{c:3,C:4}]}",
         "{r=[{a=1;b=2;}{a=3;b=4;}{b=5;a=6;}{c=2;}{c=4;}];}"},
        {"{a:1}b:2,{a:3}a:4,c:5,", "{a=4;c=5;}"},
        {"[{}]", "~"},
        {"5", "~"},
        {"", "~"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Parsed(text), expected) << text;
}

TEST(JSON, FailsOnWhatItCannotRead) {
    const std::pair<std::string, const char*> cases[] = {
        {"{}}", "JSON Parse: Too many closing brackets"},
        {R"({"a": "x})", "JSON Parse: Quotation marks seems to be messed up."},
        {R"({"a": "x\)", "JSON Parse: Quotation marks seems to be messed up."},
        {R"({"a": "\u12g4"})", "escape"},
        {R"({"a": "\u12)", "escape"},
        {Nested(513), "nested"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Parsed(each.first); }, ThrowsMessage<Error>(HasSubstr(each.second)));
    // Together with the 513 levels above, this pins the limit: 512 levels are still read.
    EXPECT_NO_THROW(Parsed(Nested(512)));
}

// The slash and é are left as they are by Escape.
TEST(JSON, EscapesWhatItReadsBack) {
    const std::string text = "a\b\t\n\f\r\"\\/é";
    EXPECT_EQ(JSON::Escape(text), R"(a\b\t\n\f\r\"\\/é)");
    EXPECT_EQ(Parsed("{k:\"" + JSON::Escape(text) + "\"}"), "{k=" + text + ";}");
}

TEST(JSON, OnTheWorkerServesEveryDocumentInTurnWhateverFails) {
    const Testing::LogCapture log;
    JSON::asyncParser = JSONParser::Parse;
    std::vector<std::string> results;
    // Four documents must give four callbacks. The one with a bracket too many delivers None, and
    // the one cut off after its quote an empty record. The result is stored before the throw, so
    // the failing callback still counts and the document after it is still served. Order is not
    // compared.
    for (const char* text : {"{a:[1]}", "{}}", "{a:\"", "{b:2}"})
        JSON::Parse(text, [&](const Ref<Data>& root) {
            EXPECT_TRUE(Engine::Threads::IsMainThread());
            results.push_back(Outline(root));
            if (results.size() == 3) throw Error("the callback fails");
        });
    ASSERT_TRUE(Testing::Frames::Await([&] { return results.size() == 4; }));
    EXPECT_THAT(results, testing::UnorderedElementsAre("{a=[{value=1;}];}", "~", "{}", "{b=2;}"));
    EXPECT_THAT(log.Errors(),
                testing::UnorderedElementsAre("JSON Parse: Too many closing brackets", "the callback fails"));
}

}  // namespace
}  // namespace Halvane
