/*
 * Declares the in-memory table: a map from key text to record, the names of the fields that make
 * up a key, and a weak link to the database. The simple accessors work on these members directly;
 * the methods that change single records also raise events. Replacing or clearing the map raises
 * none.
 */
#pragma once

#include "framework/data/ITable.h"
#include "framework/events/EventDispatcher.h"

namespace Halvane {

/// A keyed set of records. Main thread only.
class Table : public EventDispatcher, public virtual ITable {
public:
    /// The index fields are separated by commas, and are not trimmed.
    explicit Table(std::string tableName, std::string_view strIndexFields = {});
    Table(std::string tableName, std::vector<std::string> indexFields);

    // Null once the database is gone, as the link is weak.
    Ref<IDatabase> GetDatabase() const override { return _database.lock(); }
    void SetDatabase(const Ref<IDatabase>& database) override;
    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<std::string>& GetIndexFields() const override { return _indexFields; }
    // Names are kept as given, so they must come lower-cased; records already stored keep their
    // keys.
    void SetIndexFields(std::vector<std::string> indexFields) { _indexFields = std::move(indexFields); }

    /// The live map.
    const Ref<Map<Ref<IData>>>& GetRecords() const { return _records; }
    // The table goes on with this very map and does not accept null.
    void SetRecords(const Ref<Map<Ref<IData>>>& records) { _records = Share(&Require(records, "the map of records")); }

    Ref<IData> GetRecord(const Value& recordKey = {}) const override;
    bool HasRecord(const Value& recordKey) const override;
    // An empty function picks every record.
    Ref<DataList> ToDataList(const Ref<DataList>& listData = {}) const override { return Select({}, listData); }
    Ref<DataList> Select(const DataFilter& selectFunction, const Ref<DataList>& listData = {},
                         int limit = 0) const override;
    int Count(const DataFilter& selectFunction, int limit = 0) const override;
    bool Insert(const Ref<IData>& data) override;
    Ref<IData> Update(const Value& recordKey, const Ref<IData>& data) override;
    bool UpdateByFunction(const DataFilter& selectFunction, const Ref<IData>& data) override;
    Ref<IData> Replace(const Ref<IData>& data) override;
    bool Delete(const Value& recordKey) override;
    bool DeleteByFunction(const DataFilter& selectFunction) override;
    void Truncate() override { _records->Clear(); }

    /// Throws when the record is of another class.
    template <class T>
    Ref<T> GetRecord(const Value& recordKey = {}) const {
        // T cannot be deduced, so this calls the override above; the conversion then checks the
        // class.
        return Value(GetRecord(recordKey)).To<Ref<T>>();
    }

private:
    /// Whether `change` answered true for the key of any record that the function picks.
    bool ChangeEach(const DataFilter& selectFunction, const std::function<bool(const std::string&)>& change);
    void Raise(const char* eventType, const Ref<IData>& record);

    // The database holds its tables by Ref, so a strong link back would keep both alive for good.
    Weak<IDatabase> _database;
    std::string _name;
    std::vector<std::string> _indexFields;
    // Never null, which the methods rely on.
    Ref<Map<Ref<IData>>> _records = Make<Map<Ref<IData>>>();
};

}  // namespace Halvane
