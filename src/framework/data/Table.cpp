/*
 * Stores, changes and removes records in one map, and raises an event after each such change. A
 * record gets its table and its key in Insert; Update and Delete find it again by a key that
 * RecordKey turns into text. The forms that take a function go through ChangeEach, which scans and
 * calls the single-record methods, so each changed record has its own event.
 */
#include "framework/data/Table.h"

#include "engine/text/Strings.h"
#include "framework/data/Data.h"
#include "framework/data/IDatabase.h"
#include "framework/data/RecordScan.h"

namespace Halvane {

Table::Table(std::string tableName, std::string_view strIndexFields) : _name(std::move(tableName)) {
    if (strIndexFields.empty()) return;
    for (const std::string_view field : Engine::Split(strIndexFields, ','))
        _indexFields.push_back(Engine::ToLower(field));
}

Table::Table(std::string tableName, std::vector<std::string> indexFields)
    : _name(std::move(tableName)), _indexFields(std::move(indexFields)) {
    for (std::string& field : _indexFields) field = Engine::ToLower(field);
}

// Must come before the new database lists the table: if that is also the previous one, the table
// would be dropped from it again.
void Table::SetDatabase(const Ref<IDatabase>& database) {
    // This reference also keeps the table alive while the drop takes it out of the database.
    const Ref<ITable> self = Share(this);

    // After a drop, the name may have gone to another table.
    if (const Ref<IDatabase> previous = GetDatabase(); previous && previous->GetTable(_name) == self)
        previous->DropTable(_name);
    _database = database;
}

Ref<IData> Table::GetRecord(const Value& recordKey) const {
    // None becomes the empty key here, because RecordKey throws for it.
    return _records->Get(recordKey.IsNone() ? "" : RecordKey(recordKey));
}

bool Table::HasRecord(const Value& recordKey) const {
    return _records->Contains(RecordKey(recordKey));
}

Ref<DataList> Table::Select(const DataFilter& selectFunction, const Ref<DataList>& listData, int limit) const {
    return RecordScan(_records, selectFunction, limit).Collect(listData);
}

int Table::Count(const DataFilter& selectFunction, int limit) const {
    return RecordScan(_records, selectFunction, limit).Count();
}

bool Table::Insert(const Ref<IData>& data) {
    if (!data) return false;
    const Ref<IData> record = data->GetTable().get() == this ? data : data->Clone();
    // The table comes before the key, since the index fields that make up the key are the table's.
    record->SetTable(Share(this));
    const std::string key = record->GetIndex();
    if (_records->Contains(key)) return false;
    _records->Set(key, record);
    Raise(DataEvent::OnInsert, record);
    return true;
}

Ref<IData> Table::Update(const Value& recordKey, const Ref<IData>& data) {
    const Ref<IData> record = _records->Get(RecordKey(recordKey));
    if (!record) return nullptr;
    // The stored record is changed in place, so its old state has to be copied first.
    const Ref<IData> before = record->Clone();
    Ref<IData> changes = record->Update(data);
    if (changes) Raise(DataEvent::OnUpdate, before);
    return changes;
}

bool Table::UpdateByFunction(const DataFilter& selectFunction, const Ref<IData>& data) {
    return ChangeEach(selectFunction, [&](const std::string& key) { return Update(key, data) != nullptr; });
}

Ref<IData> Table::Replace(const Ref<IData>& data) {
    // Naming this table first makes Insert store this very record and not a clone. When the key is
    // taken, the result is that of Update: the changed fields, or null if there are none.
    Require(data, "the record").SetTable(Share(this));
    if (const std::string key = data->GetIndex(); _records->Contains(key)) return Update(key, data);
    Insert(data);
    return data;
}

bool Table::Delete(const Value& recordKey) {
    const std::string key = RecordKey(recordKey);
    // Fetched before the removal, as the event still needs it.
    const Ref<IData> record = _records->Get(key);
    if (!_records->Remove(key)) return false;
    if (record) Raise(DataEvent::OnDelete, record->Clone());
    return true;
}

bool Table::DeleteByFunction(const DataFilter& selectFunction) {
    return ChangeEach(selectFunction, [this](const std::string& key) { return Delete(key); });
}

bool Table::ChangeEach(const DataFilter& selectFunction, const std::function<bool(const std::string&)>& change) {
    // The scan takes an empty function as picking every record, so it is refused here.
    if (!selectFunction) Engine::ThrowMissing("the function that picks the records");
    bool hasChanged = false;
    RecordScan(_records, selectFunction).ForEach([&](const std::string& key, const Ref<IData>&) {
        // The operator does not short-circuit, so the change runs for each match even after one
        // has answered true.
        hasChanged |= change(key);
    });
    return hasChanged;
}

void Table::Raise(const char* eventType, const Ref<IData>& record) {
    DispatchEvent(Make<Event>(eventType, record, Share(this)));
}

}  // namespace Halvane
