/*
 * Declares the database as an event dispatcher that finds its tables by name. The calls on records
 * take a table name and otherwise the arguments of the table's own method, so callers need not
 * hold the table itself.
 */
#pragma once

#include "framework/data/IDatabase.h"
#include "framework/events/EventDispatcher.h"

namespace Halvane {

/// A named set of tables. Main thread only.
class Database : public EventDispatcher, public virtual IDatabase {
public:
    explicit Database(std::string databaseName) : _name(std::move(databaseName)) {}

    const std::string& GetName() const override { return _name; }
    const Ref<Map<Ref<ITable>>>& GetTables() const override { return _tables; }
    void AddTable(const Ref<ITable>& table) override;
    Ref<ITable> GetTable(std::string_view tableName) const override;
    void DropTable(std::string_view tableName) override;
    // Finds the table as GetTable does, so case does not matter here either.
    bool HasTable(std::string_view tableName) const override { return GetTable(tableName) != nullptr; }
    Ref<IData> GetRecord(std::string_view tableName, const Value& recordKey = {}) const override;
    Ref<DataList> Select(std::string_view tableName, const DataFilter& selectFunction, const Ref<DataList>& list = {},
                         int limit = 0) const override;
    int Count(std::string_view tableName, const DataFilter& selectFunction, int limit = 0) const override;
    bool Insert(std::string_view tableName, const Ref<IData>& data) override;
    Ref<IData> Update(std::string_view tableName, const Value& recordKey, const Ref<IData>& data) override;
    bool UpdateByFunction(std::string_view tableName, const DataFilter& selectFunction,
                          const Ref<IData>& data) override;
    Ref<IData> Replace(std::string_view tableName, const Ref<IData>& data) override;
    bool Delete(std::string_view tableName, const Value& recordKey) override;
    bool DeleteByFunction(std::string_view tableName, const DataFilter& selectFunction) override;
    void TruncateTable(std::string_view tableName) override;
    void Clear() override;

    /// Throws when the table is of another class.
    template <class T>
    Ref<T> GetTable(std::string_view tableName) const {
        // The inner call names no type, so it picks the plain overload above; the class is then
        // checked at run time.
        return Value(GetTable(tableName)).To<Ref<T>>();
    }

private:
    std::string _name;
    // Null until the first AddTable, so GetTables can give null, and methods must check before
    // use. Clear and DropTable empty the map but keep it. The keys are lower-cased, and each entry
    // keeps its table alive.
    Ref<Map<Ref<ITable>>> _tables;
};

}  // namespace Halvane
