#pragma once

#include "framework/data/IData.h"

namespace Halvane {

class IDatabase;

/// Records by their `GetIndex`, in the order they were stored. A record key is any value, taken as its lower-cased
/// text.
///
/// Its events have the table as target. "OnInsert" carries the stored record; "OnUpdate" and "OnDelete" carry a copy
/// from before the change.
class ITable : public virtual IEventDispatcher {
public:
    /// A table does not keep its database alive, and still names one that has dropped it.
    virtual Ref<IDatabase> GetDatabase() const = 0;
    virtual const std::string& GetName() const = 0;

    /// Lower-cased. Without any, the table holds one record, under the empty key.
    virtual const std::vector<std::string>& GetIndexFields() const = 0;

    /// Leaves the database that lists it. For `IDatabase::AddTable`.
    virtual void SetDatabase(const Ref<IDatabase>& database) = 0;

    /// None is the empty key.
    virtual Ref<IData> GetRecord(const Value& recordKey = {}) const = 0;
    virtual bool HasRecord(const Value& recordKey) const = 0;

    /// As a record's.
    virtual Ref<DataList> ToDataList(const Ref<DataList>& listData = {}) const = 0;
    virtual Ref<DataList> Select(const DataFilter& selectFunction, const Ref<DataList>& listData = {},
                                 int limit = 0) const = 0;
    virtual int Count(const DataFilter& selectFunction, int limit = 0) const = 0;

    /// Stores the record if it names this table, and otherwise a copy. False when its key is taken.
    virtual bool Insert(const Ref<IData>& data) = 0;

    /// Gives the fields that changed, or null.
    virtual Ref<IData> Update(const Value& recordKey, const Ref<IData>& data) = 0;

    /// Whether anything changed. The function is required, here and for deleting.
    virtual bool UpdateByFunction(const DataFilter& selectFunction, const Ref<IData>& data) = 0;

    /// Updates the record of the same key, or stores this very record and gives it.
    virtual Ref<IData> Replace(const Ref<IData>& data) = 0;
    virtual bool Delete(const Value& recordKey) = 0;
    virtual bool DeleteByFunction(const DataFilter& selectFunction) = 0;

    /// Raises no events.
    virtual void Truncate() = 0;
};

}  // namespace Halvane
