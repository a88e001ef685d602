#pragma once

#include "framework/data/ITable.h"

namespace Halvane {

/// Tables by their lower-cased names. It raises their events again, each still with its table as target.
class IDatabase : public virtual IEventDispatcher {
public:
    virtual const std::string& GetName() const = 0;

    /// The live map; null before the first table.
    virtual const Ref<Map<Ref<ITable>>>& GetTables() const = 0;

    /// Does nothing when the name is taken.
    virtual void AddTable(const Ref<ITable>& table) = 0;
    virtual Ref<ITable> GetTable(std::string_view tableName) const = 0;

    /// The table keeps its records and loses all its listeners.
    virtual void DropTable(std::string_view tableName) = 0;
    virtual bool HasTable(std::string_view tableName) const = 0;

    // The named table's operations. Without such a table they give null, false or 0.

    virtual Ref<IData> GetRecord(std::string_view tableName, const Value& recordKey = {}) const = 0;
    virtual Ref<DataList> Select(std::string_view tableName, const DataFilter& selectFunction,
                                 const Ref<DataList>& list = {}, int limit = 0) const = 0;
    virtual int Count(std::string_view tableName, const DataFilter& selectFunction, int limit = 0) const = 0;
    virtual bool Insert(std::string_view tableName, const Ref<IData>& data) = 0;
    virtual Ref<IData> Update(std::string_view tableName, const Value& recordKey, const Ref<IData>& data) = 0;
    virtual bool UpdateByFunction(std::string_view tableName, const DataFilter& selectFunction,
                                  const Ref<IData>& data) = 0;
    virtual Ref<IData> Replace(std::string_view tableName, const Ref<IData>& data) = 0;
    virtual bool Delete(std::string_view tableName, const Value& recordKey) = 0;
    virtual bool DeleteByFunction(std::string_view tableName, const DataFilter& selectFunction) = 0;
    virtual void TruncateTable(std::string_view tableName) = 0;

    /// Drops every table.
    virtual void Clear() = 0;
};

}  // namespace Halvane
