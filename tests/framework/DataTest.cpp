/*
 * Checks the key-value record and the comparer that sorts such records. Tests on records cover
 * change events, typed reads, scans over nested records and printing. The comparer tests fix an
 * ordering that treats values as padded text, and then use it on several fields. Errors are
 * expected as exceptions in some reads and as default values in others, so the tests state which
 * applies.
 */
#include "framework/data/Data.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "framework/FrameworkConst.h"
#include "framework/data/DataComparer.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;

TEST(Data, AnnouncesEachRealChangeUnderTheLowerCasedKey) {
    const auto record = Make<Data>();
    std::vector<std::string> changes;
    record->AddListener("OnUpdate", [&](const Ref<IEvent>& event) {
        const auto change = event->GetParams().As<Data>();
        EXPECT_EQ(event->GetTarget(), Value(record));
        changes.push_back(change->GetString("Key") + ':' + change->GetString("OldValue") + '>' +
                          change->GetString("NewValue"));
    });
    // Setting a new key to nothing counts as a change, but repeating it does not. Going from 1 to
    // 1.0 is announced although both print as "1", because the type differs.
    for (const Value& value : {Value(), Value(), Value(1), Value(1), Value(1.0), Value("x")})
        record->Set("Name", value);
    record->Set(7, true);
    EXPECT_EQ(record->Get("NAME"), Value("x"));
    EXPECT_THAT(record->GetKeys(), ElementsAre("name", "7"));
    record->Delete("nAme");
    // The key is already gone, so this second deletion announces nothing.
    record->Delete("name");
    EXPECT_THAT(changes, ElementsAre("name:>", "name:>1", "name:1>1", "name:1>x", "7:>True", "name:x>"));

    // The second argument turns announcements off, so the listener must never run.
    const auto silent = Make<Data>(nullptr, false);
    silent->AddListener("OnUpdate", [](const Ref<IEvent>&) { ADD_FAILURE(); });
    silent->Set("a", 1);
    // Reading without a key gives nothing, whereas writing without one is an error.
    EXPECT_TRUE(silent->Get({}).IsNone());
    EXPECT_THROW(silent->Set({}, 1), Error);
}

TEST(Data, ReadsValuesByType) {
    using Case = std::pair<Value, bool>;
    // Text is false when empty, "0" or "FALSE", but the number 0 counts as true. Only the first
    // entry names its type; the others take it from there.
    for (const auto& [value, expected] : {Case{"FALSE", false},
                                          {"0", false},
                                          {"", false},
                                          {Value(), false},
                                          {false, false},
                                          {"no", true},
                                          {"1", true},
                                          {0, true}})
        EXPECT_EQ(Data::Of({{"v", value}})->GetBool("v"), expected) << value.ToString();

    const auto record =
        Data::Of({{"five", "5"}, {"half", "1.5"}, {"word", "abc"}, {"big", "5000000000"}, {"real", 3.0}});
    // GetInt answers 0 for a fraction in text and for a number beyond its range. GetLong, further
    // down, throws for the same fraction.
    EXPECT_EQ(std::tuple(record->GetInt("five"), record->GetInt("half"), record->GetInt("big"), record->GetInt("real")),
              std::tuple(5, 0, 0, 3));
    EXPECT_EQ(record->GetLong("big"), 5'000'000'000);
    EXPECT_EQ(record->GetFloat("half") + record->GetDouble("absent"), 1.5);
    EXPECT_THROW(record->GetFloat("word"), Error);
    EXPECT_THROW(record->GetLong("half"), Error);

    const Testing::LogCapture log;
    const Action action = [] {};
    record->Set("action", action);
    EXPECT_EQ(record->Get<Action>("action"), action);
    // Get does not convert: the text "5" is no int, so the default comes back.
    EXPECT_EQ(record->Get<int>("five"), 0);
    // Only from here on does a value of the wrong type cause a warning. Of the two mismatches and
    // the absent key, just the second mismatch is logged.
    FrameworkConst::Debug = true;
    EXPECT_EQ(record->Get<Ref<Data>>("five"), nullptr);
    EXPECT_EQ(record->Get<Ref<Data>>("absent"), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST(Data, ScansNestedRecordsWhileTheFilterChangesIt) {
    const Ref<IData> a = Make<Data>(), b = Make<Data>(), c = Make<Data>();
    const auto record = Data::Of({{"text", "x"}, {"a", a}, {"b", b}, {"c", c}});
    const auto list = Make<DataList>(std::vector{c});
    // A list passed in is emptied first, so c is gone from it. The limit of 2 ends the scan before
    // c is reached again, and the plain text entry is not a record and is skipped.
    EXPECT_EQ(record->Select({}, list, 2), list);
    EXPECT_THAT(*list, ElementsAre(a, b));
    EXPECT_EQ(record->Count([&](const Ref<IData>& each) { return each != a; }), 2);

    // The first call already removes b and adds d. The scan must then skip the removed record and
    // must not pick up the one added on the way.
    const auto meddle = [&](const Ref<IData>&) {
        record->Delete("b");
        record->Set("d", a);
        return true;
    };
    EXPECT_THAT(*record->Select(meddle), ElementsAre(a, c));
}

TEST(Data, PrintsOnlyNestedRecordsAndRefusesACycle) {
    const auto record = Data::Of({{"name", "x"}, {"sub", Data::Of({{"a", 1}})}});
    // A plain value prints its key and nothing after it, while a nested record prints its own text
    // there, followed by a line break.
    EXPECT_EQ(record->ToString(), "name: \nsub: a: \n\n");
    record->Set("self", record);
    EXPECT_THROW(record->ToString(), Error);
    // Takes the record out of itself again, so that the test does not end with a cycle of
    // references.
    record->Delete("self");
}

TEST(DataComparer, ComparesValuesAsTextsOfOneWidth) {
    struct Case {
        Value a, b;
        int expected;
    };
    // Texts are filled with zeros on the left and then compared by character, so "5" sorts before
    // "12" and "b" before "aa". The point sorts below the digit 0, which puts 0.5 before 0.
    // Letters outside ASCII count as equal to each other, and the two long texts tie because they
    // differ only in their 17th character. A missing value ties with anything.
    for (const auto& [a, b, expected] : {Case{"5", "12", -1},
                                         {100, "12", 1},
                                         {"b", "aa", -1},
                                         {true, false, 1},
                                         {0.5, 12.25, -1},
                                         {0.5, 0, -1},
                                         {2.0, "2", 0},
                                         {"é", "ü", 0},
                                         {"é", "aa", -1},
                                         {"0123456789abcdefX", "0123456789abcdefY", 0},
                                         {Value(), 1, 0}}) {
        const auto x = Data::Of({{"v", a}}), y = Data::Of({{"v", b}});
        // Field names ignore case, and "down" is not a known direction, so the order stays
        // ascending.
        EXPECT_EQ(DataComparer("V.down").Compare(x, y), expected) << a.ToString() << ' ' << b.ToString();
        // The absent field ties and passes the decision on to the next one. "Desc" reverses the
        // order in any case, and what follows it is ignored.
        EXPECT_EQ(DataComparer("absent,v.Desc.x").Compare(x, y), -expected) << a.ToString() << ' ' << b.ToString();
    }
}

TEST(DataComparer, SortsByFieldsInTurnAndSurvivesMissingOnes) {
    const auto row = [](Value level, Value id) -> Ref<IData> { return Data::Of({{"level", level}, {"id", id}}); };
    const std::vector rows{row("5", "1"), row("12", "3"), row("100", "9"), row("12", "2")};
    auto sorted = rows;
    DataComparer("level.desc,id").Sort(sorted);
    // Levels descend as 100, 12, 12, 5, and the two rows with level 12 are settled by ascending
    // id.
    EXPECT_THAT(sorted, ElementsAre(rows[2], rows[3], rows[1], rows[0]));

    Engine::Random::Seed(1);
    const auto draw = [] { return Engine::Random::Integer(0, 2) ? Value(Engine::Random::Integer(0, 50)) : Value(); };
    for (int i = 0; i < 200; ++i) sorted.push_back(row(draw(), draw()));
    const auto before = sorted;
    DataComparer("level.desc,id").Sort(sorted);
    // Missing values tie with everything, so 5 ties with nothing and nothing ties with 7, yet 5 is
    // below 7. Such an order breaks the rules of std::sort, so no exact result is expected, only
    // that no row is lost or doubled.
    EXPECT_TRUE(std::ranges::is_permutation(sorted, before));
}

}  // namespace
}  // namespace Halvane
