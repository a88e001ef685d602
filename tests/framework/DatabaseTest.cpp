/*
 * Checks tables of records and the database that finds them by name and passes on their events.
 * The fixture puts one table into a database and listens on the database, so the list of events
 * shows what was relayed, whether a test calls the database or the table directly. Table names and
 * record indexes ignore case. A record's index joins the values of the table's index fields with
 * "--", in lower case.
 */
#include "framework/data/Database.h"

#include <gmock/gmock.h>

#include "framework/data/Data.h"
#include "framework/data/Table.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tables : public testing::Test {
protected:
    Tables() {
        db->AddTable(table);
        for (const char* type : {"OnInsert", "OnUpdate", "OnDelete"})
            db->AddListener(type, [this](const Ref<IEvent>& event) {
                // A relayed event still names the table as its target, not the database.
                EXPECT_EQ(event->GetTarget(), Value(table));
                events.push_back(event->GetEventType() + ' ' + event->GetParams().As<Data>()->GetString("level"));
            });
    }

    static Ref<Data> Row(int id, int level) { return Data::Of({{"id", id}, {"type", "A"}, {"level", level}}); }

    const Ref<Database> db = Make<Database>("GameDB");
    const Ref<Table> table = Make<Table>("Players", "Id,Type");
    std::vector<std::string> events;
};

TEST_F(Tables, StoreACopyUnlessTheRecordNamesThem) {
    const auto given = Row(7, 1);
    EXPECT_TRUE(db->Insert("PLAYERS", given));
    // The table stored a copy, so this change does not reach it, as the level of 1 read back below
    // shows.
    given->Set("level", 2);
    // Refused because a record with the same id and type is already there.
    EXPECT_FALSE(table->Insert(given));
    EXPECT_FALSE(table->Insert(nullptr));
    EXPECT_EQ(table->GetRecord<Data>("7--A")->GetInt("level"), 1);

    // A clone of a stored record is taken in as it is, without another copy. With its id deleted,
    // the first part of its index is empty, which gives "--a".
    const auto own = table->GetRecord("7--a")->Clone(true);
    own->Delete("id");
    EXPECT_TRUE(table->Insert(own));
    EXPECT_EQ(db->GetRecord("players", "--a"), own);
    EXPECT_THAT(events, ElementsAre("OnInsert 1", "OnInsert 1"));
    EXPECT_THROW(table->GetRecord<Table>("--a"), Error);
}

TEST_F(Tables, MergeChangesButNeverIndexFieldsAndReportTheOldRecord) {
    const auto first = Row(7, 1);
    EXPECT_EQ(db->Replace("players", first), first);
    // Replacing with equal values changes nothing, so the answer is null and no event is sent.
    EXPECT_EQ(table->Replace(Row(7, 1)), nullptr);
    // The result holds just the fields that changed. The id 8 is ignored because id is an index
    // field, so the record stays at "7--a" and the next update finds nothing at "8--a".
    EXPECT_THAT(db->Update("players", "7--a", Row(8, 2))->GetKeys(), ElementsAre("level"));
    EXPECT_EQ(table->Update("8--a", Row(8, 3)), nullptr);
    EXPECT_EQ(first->GetIndex(), "7--a");
    EXPECT_TRUE(db->Delete("players", "7--A"));
    EXPECT_FALSE(table->Delete("7--a"));
    // The update event carries the record as it was before, hence level 1, while the deletion
    // shows the new level 2.
    EXPECT_THAT(events, ElementsAre("OnInsert 1", "OnUpdate 1", "OnDelete 2"));
}

TEST_F(Tables, ChangeTheRecordsThatAFunctionPicks) {
    for (const int id : {1, 2, 3, 4}) table->Insert(Row(id, id));
    events.clear();
    const DataFilter isEven = [](const Ref<IData>& row) { return row->Get("id").To<int>() % 2 == 0; };
    // Row 4 already has level 4, so only row 2 changes and reports its old level. A second run
    // finds nothing to change and returns false.
    EXPECT_TRUE(db->UpdateByFunction("players", isEven, Row(0, 4)));
    EXPECT_FALSE(table->UpdateByFunction(isEven, Row(0, 4)));
    EXPECT_THAT(*db->Select("players", isEven, nullptr, 1), ElementsAre(table->GetRecord("2--a")));
    // An empty function is an error here, not a way of picking all records.
    EXPECT_THROW(table->DeleteByFunction({}), Error);
    EXPECT_TRUE(db->DeleteByFunction("players", isEven));
    EXPECT_EQ(db->Count("players", {}), 2);
    db->TruncateTable("players");
    EXPECT_THAT(*table->ToDataList(), IsEmpty());
    // Both deleted rows had level 4 by then. Emptying the table sends no event for the two rows it
    // removes.
    EXPECT_THAT(events, ElementsAre("OnUpdate 2", "OnDelete 4", "OnDelete 4"));
}

TEST_F(Tables, WithoutIndexFieldsHoldOneRecord) {
    const auto other = Make<Database>("Other");
    other->AddTable(Make<Table>("Global"));
    // A table whose name differs only in case does not replace the first. If it did, the two rows
    // would have different ids and the second insert would succeed.
    other->AddTable(Make<Table>("GLOBAL", "id"));
    EXPECT_TRUE(other->Insert("global", Row(1, 1)));
    EXPECT_FALSE(other->Insert("global", Row(2, 2)));
    EXPECT_EQ(other->GetRecord("global")->Get("id"), Value(1));
}

TEST_F(Tables, ThatAreDroppedKeepTheirRecordsAndLoseTheirListeners) {
    table->Insert(Row(1, 1));
    table->AddListener("OnInsert", [](const Ref<IEvent>&) { ADD_FAILURE(); });
    // Dropping the tables takes away both the database's relay and the table's own listener, which
    // would fail the test on the next insert.
    db->Clear();
    table->Insert(Row(2, 2));
    EXPECT_EQ(table->Count({}), 2);
    EXPECT_FALSE(db->Insert("players", Row(3, 3)));
    EXPECT_EQ(db->Select("players", {}), nullptr);
    EXPECT_THAT(events, ElementsAre("OnInsert 1"));
}

TEST_F(Tables, ThatAreAddedAgainAreListedAndRelayedOnce) {
    db->DropTable("players");
    db->AddTable(table);
    EXPECT_TRUE(db->Insert("players", Row(1, 1)));
    // One event for one insert shows that adding the table again did not leave two relays in
    // place.
    EXPECT_THAT(events, ElementsAre("OnInsert 1"));
}

TEST_F(Tables, MoveBetweenDatabasesWithoutDroppingANamesake) {
    const auto other = Make<Database>("Other");
    // A table belongs to one database at a time, so adding it here takes it out of the first.
    other->AddTable(table);
    EXPECT_FALSE(db->HasTable("players"));

    other->DropTable("players");
    other->AddTable(Make<Table>("Players"));
    // The table has already left the other database, which now holds a different one of the same
    // name. Adding must not drop that one by mistake.
    db->AddTable(table);
    EXPECT_TRUE(other->HasTable("players"));
    EXPECT_EQ(db->GetTable<Table>("players"), table);
}

}  // namespace
}  // namespace Halvane
