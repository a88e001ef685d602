/*
 * Keeps a record's fields in one ordered map and announces changes to them. Writes go through Set
 * and Delete, which store first and then raise an event if somebody listens; Clone, Update and Of
 * are built on Set. The typed readers all start from Get and convert what it gives. The table is
 * held weakly and matters only for the index fields.
 */
#include "framework/data/Data.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "framework/data/ITable.h"
#include "framework/data/RecordScan.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/StringBuilderPool.h"

namespace Halvane {
namespace {

template <class Number>
Number ParseOrZero(const Value& value) {
    return value.IsNone() ? 0 : Engine::Parse<Number>(value.ToString());
}

}  // namespace

Ref<Data> Data::Of(std::initializer_list<std::pair<Value, Value>> fields) {
    auto record = Make<Data>();
    for (const auto& [key, value] : fields) record->Set(key, value);
    return record;
}

// Index fields with the values 7 and "Gold" give "7--gold". The separator is empty for the first
// field only. Without a table, or once it is gone, the index is empty.
std::string Data::GetIndex() const {
    const Ref<ITable> table = GetTable();
    if (!table) return {};
    return Engine::ToLower(StringBuilderPool::Build([&](std::string& index) {
        for (const char* separator = ""; const std::string& field : table->GetIndexFields())
            index.append(std::exchange(separator, StringIndexSeperator)).append(GetString(field));
    }));
}

Ref<IData> Data::Clone(bool withTable) const {
    const auto copy = Make<Data>(withTable ? GetTable() : nullptr);
    _data->ForEach([&](const std::string& key, const Value& value) { copy->Set(key, value); });
    return copy;
}

Ref<IData> Data::Update(const Ref<IData>& data) {
    const Ref<ITable> table = GetTable();
    Ref<Data> changes;
    for (const std::string& key : Require(data, "the record to take fields from").GetKeys()) {
        // Changing an index field would change the key under which the table knows this record.
        if (table && std::ranges::count(table->GetIndexFields(), key) > 0) continue;
        const Value value = data->Get(key);
        // Find tells a missing key from a stored none, so a none for a new key still counts as a
        // change.
        if (const Value* stored = _data->Find(key); stored && *stored == value) continue;
        Set(key, value);
        if (!changes) changes = Make<Data>();
        changes->Set(key, value);
    }
    return changes;
}

Value Data::Get(const Value& key) const {
    return key.IsNone() ? Value() : _data->Get(RecordKey(key));
}

// Without a listener the value is simply stored, with no comparison. With one, an equal value is
// dropped silently.
void Data::Set(const Value& key, Value value) {
    std::string name = RecordKey(key);
    if (!IsHeard()) return _data->Set(std::move(name), std::move(value));

    const Value previous = _data->Get(name);
    // Get gives none for a missing key as well, so Contains is needed to let a none be added as a
    // new field.
    if (previous == value && _data->Contains(name)) return;
    _data->Set(name, value);
    RaiseUpdate(name, value, previous);
}

void Data::Delete(const Value& key) {
    const std::string name = RecordKey(key);
    const Value previous = _data->Get(name);
    // The old value has to be read before the removal. Deleting a missing key raises nothing.
    if (_data->Remove(name) && IsHeard()) RaiseUpdate(name, {}, previous);
}

Ref<DataList> Data::Select(const DataFilter& selectFunction, const Ref<DataList>& listData, int limit) const {
    return RecordScan(_data, selectFunction, limit).Collect(listData);
}

int Data::Count(const DataFilter& selectFunction, int limit) const {
    return RecordScan(_data, selectFunction, limit).Count();
}

std::string Data::ToString() const {
    constexpr int DeepestText = 512;
    thread_local int depth = 0;
    // The depth is counted per thread across all nested records. The check comes before the
    // increment, so a throw here leaves the count right, and each outer call lowers it again as it
    // unwinds.
    if (depth == DeepestText) throw Error("a record holds itself, or is nested too deeply to be written");
    ++depth;
    const Engine::ScopeExit leave([] { --depth; });

    return StringBuilderPool::Build([this](std::string& text) {
        _data->ForEach([&](const std::string& key, const Value& value) {
            const Ref<IData> nested = value.As<IData>();
            text += fmt::format("{}: {}\n", key, nested ? nested->ToString() : "");
        });
    });
}

// A value that is neither a flag nor a text counts as true, even the number 0.
bool Data::GetBool(const Value& key) const {
    const Value value = Get(key);
    if (value.IsNone()) return false;
    if (const bool* flag = value.If<bool>()) return *flag;
    if (const auto* text = value.If<std::string>())
        return !text->empty() && *text != StringConst::Zero && Engine::ToLower(*text) != StringConst::False;
    if (FrameworkConst::Debug) DebugEx::LogError("the value of \"{0}\" is not a flag", {key});
    return true;
}

// Goes through the text, so "2.5" gives 0 here, while GetLong throws for it.
int Data::GetInt(const Value& key) const {
    return Engine::TryParse<std::int32_t>(GetString(key)).value_or(0);
}

float Data::GetFloat(const Value& key) const {
    return ParseOrZero<float>(Get(key));
}

std::int64_t Data::GetLong(const Value& key) const {
    return ParseOrZero<std::int64_t>(Get(key));
}

double Data::GetDouble(const Value& key) const {
    return ParseOrZero<double>(Get(key));
}

void Data::WarnOfType(const Value& key, const Type& type) {
    if (FrameworkConst::Debug)
        DebugEx::LogWarning("the value of \"{0}\" is not of the type {1}", {key, type.GetName()});
}

void Data::RaiseUpdate(const std::string& key, const Value& newValue, const Value& oldValue) {
    // The change record has its own events switched off, so filling it announces nothing.
    const auto change = Make<Data>(nullptr, false);
    change->Set(StringKey, key);
    change->Set(StringNewValue, newValue);
    change->Set(StringOldValue, oldValue);
    DispatchEvent(Make<Event>(DataEvent::OnUpdate, change, Share(this)));
}

}  // namespace Halvane
