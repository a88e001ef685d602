/*
 * Walks records by a list of keys and looks each one up again on its turn, so the map may change
 * in between. Collecting and counting are that same walk with different visitors.
 */
#include "framework/data/RecordScan.h"

#include "engine/text/Strings.h"
#include "framework/pools/ListPool.h"

namespace Halvane {

// The number 7 and the text "7" give one key.
std::string RecordKey(const Value& key) {
    if (const auto* text = key.If<std::string>()) return Engine::ToLower(*text);
    if (key.IsNone()) Engine::ThrowMissing("the key");
    return Engine::ToLower(key.ToString());
}

int RecordScan::ForEach(const std::function<void(const std::string&, const Ref<IData>&)>& visit) const {
    int count = 0;
    for (const std::string& key : _keys) {
        const Ref<IData> record = _find(key);
        // A record removed since the walk began is passed over and not counted.
        if (!record || (_filter && !_filter(record))) continue;
        visit(key, record);
        // A limit of 0 is never met, as the count is at least 1 here.
        if (++count == _limit) break;
    }
    return count;
}

Ref<DataList> RecordScan::Collect(Ref<DataList> list) const {
    if (!list) list = ListPool<Ref<IData>>::Instance()->Create();
    list->clear();
    ForEach([&](const std::string&, const Ref<IData>& record) { list->push_back(record); });
    return list;
}

int RecordScan::Count() const {
    return ForEach([](const std::string&, const Ref<IData>&) {});
}

}  // namespace Halvane
