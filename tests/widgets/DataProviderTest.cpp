/*
 * Drives a DataProvider through its edits and compares the events it raises, written down as short
 * lines, with the list that results. The provider tests share one recorder, which listens for
 * adds, updates and removals and is emptied between steps. A record's own change reaches it too,
 * passed on by the provider with the record's index. The last test turns to DataSource, which
 * looks up its record in a table when its component starts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/data/Table.h"
#include "framework/events/EventManager.h"
#include "services/App.h"
#include "support/Frames.h"
#include "widgets/lists/DataProvider.h"
#include "widgets/lists/DataSource.h"

namespace Tovarin::Qor::UI {
namespace {

using Events = DataProvider::Events;

/// What a provider raised, one line an event: the name, the index and whether the target is `record`.
struct Heard {
    // The listeners hold a plain `this` and are not taken off here, so a Heard must stay where it
    // was built and the provider must raise nothing after it is gone.
    explicit Heard(DataProvider& provider) {
        for (const char* type : {Events::OnItemAdd, Events::OnItemUpdate, Events::OnItemRemove})
            provider.AddListener(type, [this](const Ref<IEvent>& event) {
                const Ref<Data> target = event->GetTarget().As<Data>();
                // A target adds its number at the end: "OnItemAdd 0 1" is record 1 added at index
                // 0, while "OnItemAdd 1" is an add at index 1 that names no target.
                lines.push_back(fmt::format("{} {}{}", event->GetEventType(), event->GetParams().ToString(),
                                            target ? " " + target->GetString("n") : ""));
            });
    }

    // Leaves the list empty, so that an expectation covers just what was raised since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

Ref<Data> Record(int number) {
    return Data::Of({{"n", number}});
}

TEST(DataProvider, TellsOfEachChangeWithItsIndexAndIgnoresWhatItCannotDo) {
    const auto provider = Make<DataProvider>();
    Heard heard(*provider);
    const auto a = Record(1), b = Record(2), c = Record(3);
    // The list grows as [a], [a, b], [a, c, b], becomes [a, c, a] with the Set, and ends as [c,
    // a]. Insert and RemoveAt name the record as target; Add and Set do not.
    provider->Insert(0, a);
    provider->Add(b);
    provider->Insert(1, c);
    provider->Set(2, a);
    provider->RemoveAt(0);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("OnItemAdd 0 1", "OnItemAdd 1", "OnItemAdd 1 3", "OnItemUpdate 2",
                                                   "OnItemRemove 0 1"));
    EXPECT_EQ(provider->Count(), 2);
    EXPECT_EQ(provider->Get(0), c);
    EXPECT_EQ(provider->Get(1), a);

    // With two records left, -1 and 2 are the nearest indices outside the list.
    for (const int index : {-1, 2}) {
        provider->Set(index, b);
        provider->RemoveAt(index);
        EXPECT_EQ(provider->Get(index), nullptr);
    }
    // Insert takes an index equal to the count, as the first one into the empty list showed, but 3
    // is one too far for two records.
    provider->Insert(3, b);
    provider->Insert(-1, b);
    provider->Add(nullptr);
    provider->Insert(0, nullptr);
    provider->Set(0, nullptr);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());
    EXPECT_EQ(provider->Count(), 2);
}

TEST(DataProvider, HearsItsRecordsWhereverTheyStandAndAddTakesThemOver) {
    const auto provider = Make<DataProvider>();
    Heard heard(*provider);
    const auto shared = Record(1), other = Record(2);
    std::string outsider;
    shared->AddListener(DataEvent::OnUpdate, [&](const Ref<IEvent>&) { outsider += "heard "; });
    provider->Insert(0, shared);
    shared->Set("n", 10);
    provider->Add(shared);
    shared->Set("n", 11);
    // The listener from outside heard 10 but not 11, because Add clears a record's listeners
    // before the provider puts on its own. That also removes the one from Insert, so 11 is
    // reported once though the record now stands at 0 and 1.
    EXPECT_EQ(outsider, "heard ");
    EXPECT_THAT(heard.Take(), testing::ElementsAre("OnItemAdd 0 1", "OnItemUpdate 0", "OnItemAdd 1", "OnItemUpdate 0"));

    // A record taken in twice without an Add reports twice, from its first place.
    provider->Add(other);
    // Set puts a second listener on `other` without clearing the one from Add.
    provider->Set(2, other);
    other->Set("n", 3);
    provider->RemoveAt(2);
    provider->RemoveAt(1);
    provider->RemoveAt(0);
    heard.Take();
    other->Set("n", 4);
    shared->Set("n", 12);
    // Removal does not stop the provider from listening. `other` still reports twice and `shared`
    // once, with -1 as the index of a record that is no longer in the list.
    EXPECT_THAT(heard.Take(), testing::ElementsAre("OnItemUpdate -1", "OnItemUpdate -1", "OnItemUpdate -1"));

    const auto second = Make<DataProvider>();
    // Add on another provider takes the record over, and that is what ends the first one's
    // hearing.
    second->Add(shared);
    shared->Set("n", 13);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());
}

TEST(DataProvider, TakesAListQuietlyAndRefusesAHoleInIt) {
    const auto list = Make<DataList>();
    list->push_back(Record(1));
    list->push_back(Record(2));
    const auto provider = Make<DataProvider>(list);
    Heard heard(*provider);
    // The constructor listens to the records that are already in the list, so the last of two
    // reports index 1 without any Add.
    As<Data>(list->back())->Set("n", 5);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("OnItemUpdate 1"));
    EXPECT_EQ(provider->Count(), 2);

    list->push_back(nullptr);
    EXPECT_THROW(Make<DataProvider>(list), Engine::Error);
    EXPECT_THROW(Make<DataProvider>(Ref<DataList>()), Engine::Error);
}

TEST(DataProvider, HandsItsEventsToTheQueueOnceItRuns) {
    // The manager is fetched and one frame run before anything is added. From then on events wait
    // for the next frame, whereas the tests above read theirs at once.
    EventManager::Instance();
    Testing::Frames::Step();
    const auto provider = Make<DataProvider>();
    Heard heard(*provider);
    provider->Add(Record(1));
    provider->Add(Record(2));
    EXPECT_THAT(heard.lines, testing::IsEmpty());
    Testing::Frames::Step();
    EXPECT_THAT(heard.Take(), testing::ElementsAre("OnItemAdd 0", "OnItemAdd 1"));
}

TEST(DataSource, BindsItsTablesRecordWhenItStartsOrElseAFreshOne) {
    const auto table = Make<Table>("Players", std::vector<std::string>{"id"});
    const auto row = Data::Of({{"id", "Seven"}});
    table->Insert(row);
    App::GetDatabase()->AddTable(table);

    // The names are set after AddComponent but before the frame that starts the components, which
    // is when they are read. Their case differs from the table's on purpose, as the lookup ignores
    // it.
    const auto object = SceneObject::Create("Badge");
    const auto bound = object->AddComponent<DataSource>();
    bound->tableName = "PLAYERS";
    bound->recordKey = "seven";
    const auto missing = object->AddComponent<DataSource>();
    missing->tableName = "players";
    missing->recordKey = "eight";
    const auto unnamed = object->AddComponent<DataSource>();
    Testing::Frames::Step();

    EXPECT_EQ(bound->GetData(), table->GetRecord("seven"));
    EXPECT_EQ(bound->GetData()->GetString("id"), "Seven");
    EXPECT_NE(missing->GetData(), nullptr);
    // The fresh record is made once and kept, so two calls give the same object.
    EXPECT_EQ(missing->GetData(), missing->GetData());
    EXPECT_EQ(unnamed->GetData()->GetKeys().size(), 0u);
}

}  // namespace
}  // namespace Tovarin::Qor::UI
