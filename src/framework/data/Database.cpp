/*
 * Keeps tables under their lower-cased names and passes each call on to the table it names. Events
 * of a table are raised again on the database, through listeners that AddTable installs and
 * DropTable removes. A name without a table is no error: the calls then give null, false or 0, or
 * do nothing.
 */
#include "framework/data/Database.h"

#include "engine/text/Strings.h"

namespace Halvane {

// A name already taken, in whatever case, leaves the first table in place and ignores the new one
// without a word.
void Database::AddTable(const Ref<ITable>& table) {
    const std::string key = Engine::ToLower(Require(table, "the table").GetName());
    if (HasTable(key)) return;

    // First, since it drops the table from wherever it is listed.
    table->SetDatabase(Share(this));
    if (!_tables) _tables = Make<Map<Ref<ITable>>>();
    _tables->Set(key, table);

    // The database owns its tables and they own this relay, so a strong reference here would be a
    // cycle that keeps them all alive. The relays are added after SetDatabase, because dropping a
    // table through DropTable clears its listeners.
    const EventListener::Delegate relay = [owner = Weak<Database>(Share(this))](const Ref<IEvent>& event) {
        if (const Ref<Database> database = owner.lock()) database->DispatchEvent(event);
    };
    for (const char* eventType : {DataEvent::OnInsert, DataEvent::OnUpdate, DataEvent::OnDelete})
        table->AddListener(eventType, relay);
}

Ref<ITable> Database::GetTable(std::string_view tableName) const {
    return _tables ? _tables->Get(Engine::ToLower(tableName)) : nullptr;
}

// Removes all the table's listeners, also those that others added, so whoever still holds the
// table no longer hears it. The lookup has to come before the removal.
void Database::DropTable(std::string_view tableName) {
    if (const Ref<ITable> table = GetTable(tableName)) table->RemoveAllListeners();
    if (_tables) _tables->Remove(Engine::ToLower(tableName));
}

Ref<IData> Database::GetRecord(std::string_view tableName, const Value& recordKey) const {
    const Ref<ITable> table = GetTable(tableName);
    return table ? table->GetRecord(recordKey) : nullptr;
}

// Without the table the result is null, not an empty list, and the given list is left as it was.
Ref<DataList> Database::Select(std::string_view tableName, const DataFilter& selectFunction, const Ref<DataList>& list,
                               int limit) const {
    const Ref<ITable> table = GetTable(tableName);
    return table ? table->Select(selectFunction, list, limit) : nullptr;
}

int Database::Count(std::string_view tableName, const DataFilter& selectFunction, int limit) const {
    const Ref<ITable> table = GetTable(tableName);
    return table ? table->Count(selectFunction, limit) : 0;
}

bool Database::Insert(std::string_view tableName, const Ref<IData>& data) {
    const Ref<ITable> table = GetTable(tableName);
    return table && table->Insert(data);
}

Ref<IData> Database::Update(std::string_view tableName, const Value& recordKey, const Ref<IData>& data) {
    const Ref<ITable> table = GetTable(tableName);
    return table ? table->Update(recordKey, data) : nullptr;
}

bool Database::UpdateByFunction(std::string_view tableName, const DataFilter& selectFunction, const Ref<IData>& data) {
    const Ref<ITable> table = GetTable(tableName);
    return table && table->UpdateByFunction(selectFunction, data);
}

Ref<IData> Database::Replace(std::string_view tableName, const Ref<IData>& data) {
    const Ref<ITable> table = GetTable(tableName);
    return table ? table->Replace(data) : nullptr;
}

bool Database::Delete(std::string_view tableName, const Value& recordKey) {
    const Ref<ITable> table = GetTable(tableName);
    return table && table->Delete(recordKey);
}

bool Database::DeleteByFunction(std::string_view tableName, const DataFilter& selectFunction) {
    const Ref<ITable> table = GetTable(tableName);
    return table && table->DeleteByFunction(selectFunction);
}

void Database::TruncateTable(std::string_view tableName) {
    if (const Ref<ITable> table = GetTable(tableName)) table->Truncate();
}

void Database::Clear() {
    if (!_tables) return;
    // Goes through DropTable so that the listeners are removed as well. The loop runs over the
    // names, not the map, because each drop takes an entry out of it.
    for (const std::string& name : _tables->GetKeys()) DropTable(name);
}

}  // namespace Halvane
