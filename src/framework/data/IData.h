#pragma once

#include "framework/events/IEventDispatcher.h"

namespace Halvane {

class IData;
class ITable;

using DataList = List<Ref<IData>>;

/// Picks records. Where a scan is given none, it takes them all.
using DataFilter = Delegate<bool(const Ref<IData>&)>;

/// The events of records, tables and the database.
struct DataEvent {
    static constexpr char OnInsert[] = "OnInsert";
    static constexpr char OnUpdate[] = "OnUpdate";
    static constexpr char OnDelete[] = "OnDelete";
};

/// A record: values in the order their keys were added. A key is any value, taken as its lower-cased text.
class IData : public virtual IEventDispatcher {
public:
    /// A record does not keep its table alive.
    virtual Ref<ITable> GetTable() const = 0;
    virtual void SetTable(const Ref<ITable>& table) = 0;

    virtual std::vector<std::string> GetKeys() const = 0;
    virtual std::vector<Value> GetValues() const = 0;

    /// The live map: changes through it are neither lower-cased nor announced.
    virtual const Ref<Map<Value>>& GetDictionary() const = 0;

    /// The record's key in its table: the index fields, joined by "--" and lower-cased.
    virtual std::string GetIndex() const = 0;

    /// Shares the values. The copy is in no table, even when it names one.
    virtual Ref<IData> Clone(bool withTable = false) const = 0;

    /// Takes the other record's fields, but for the index fields. Gives those that changed, or null.
    virtual Ref<IData> Update(const Ref<IData>& data) = 0;

    virtual Value Get(const Value& key) const = 0;

    /// A change raises "OnUpdate", with a record of "Key", "NewValue" and "OldValue".
    virtual void Set(const Value& key, Value value) = 0;
    virtual void Delete(const Value& key) = 0;

    /// These three scan the values that are records, up to a `limit` above 0. The result is `listData`, emptied first,
    /// or a list from the pool.
    virtual Ref<DataList> ToDataList(const Ref<DataList>& listData = {}) const = 0;
    virtual Ref<DataList> Select(const DataFilter& selectFunction, const Ref<DataList>& listData = {},
                                 int limit = 0) const = 0;
    virtual int Count(const DataFilter& selectFunction, int limit = 0) const = 0;

    /// A line for each key, on which only a nested record shows its value.
    virtual std::string ToString() const = 0;
};

}  // namespace Halvane
