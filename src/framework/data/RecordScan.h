#pragma once

#include "framework/data/IData.h"

namespace Halvane {

/// The text under which a record keeps a value, and a table a record. Throws for none.
std::string RecordKey(const Value& key);

/// A walk over the records in a map, by the keys that it has when the walk begins, so that a filter may change it.
class RecordScan {
public:
    template <class T>
    RecordScan(const Ref<Map<T>>& map, DataFilter filter, int limit = 0)
        : _keys(map->GetKeys()),
          _find([map](const std::string& key) { return Value(map->Get(key)).template As<IData>(); }),
          _filter(std::move(filter)),
          _limit(limit) {}

    /// Gives the number of matches.
    int ForEach(const std::function<void(const std::string& key, const Ref<IData>& record)>& visit) const;

    /// Into `list`, emptied first, or into a list from the pool.
    Ref<DataList> Collect(Ref<DataList> list) const;
    int Count() const;

private:
    std::vector<std::string> _keys;
    std::function<Ref<IData>(const std::string&)> _find;
    DataFilter _filter;
    int _limit;
};

}  // namespace Halvane
