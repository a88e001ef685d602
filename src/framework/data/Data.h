#pragma once

#include "framework/data/IData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/formula/IFormularDataRetriever.h"

namespace Halvane {

/// The client's universal record: documents, sheets, table rows and parameters. One thread at a time.
class Data : public EventDispatcher, public virtual IData, public virtual IFormularDataRetriever {
public:
    static constexpr char StringKey[] = "Key";
    static constexpr char StringValue[] = "Value";
    static constexpr char StringOldValue[] = "OldValue";
    static constexpr char StringNewValue[] = "NewValue";
    static constexpr char StringIndexSeperator[] = "--";

    explicit Data(const Ref<ITable>& table = {}, bool enableDispatchEvent = true)
        : _table(table), _enableDispatchEvent(enableDispatchEvent) {}

    /// A new record with these fields: `Data::Of({{"title", title}, {"closeDelay", 2}})`.
    static Ref<Data> Of(std::initializer_list<std::pair<Value, Value>> fields);

    Ref<ITable> GetTable() const override { return _table.lock(); }
    void SetTable(const Ref<ITable>& table) override { _table = table; }
    std::vector<std::string> GetKeys() const override { return _data->GetKeys(); }
    std::vector<Value> GetValues() const override { return _data->GetValues(); }
    const Ref<Map<Value>>& GetDictionary() const override { return _data; }
    std::string GetIndex() const override;
    Ref<IData> Clone(bool withTable = false) const override;
    Ref<IData> Update(const Ref<IData>& data) override;
    Value Get(const Value& key) const override;
    void Set(const Value& key, Value value) override;
    void Delete(const Value& key) override;
    Ref<DataList> ToDataList(const Ref<DataList>& listData = {}) const override { return Select({}, listData); }
    Ref<DataList> Select(const DataFilter& selectFunction, const Ref<DataList>& listData = {},
                         int limit = 0) const override;
    int Count(const DataFilter& selectFunction, int limit = 0) const override;
    std::string ToString() const override;

    // The typed readers give "", false or 0 for what is absent.

    std::string GetString(const Value& key) const { return Get(key).ToString(); }

    /// Only false and the texts "false", "0" and "" are false.
    bool GetBool(const Value& key) const;

    /// Also 0 for what is no whole number.
    int GetInt(const Value& key) const;

    /// These three throw for what is no such number.
    float GetFloat(const Value& key) const;
    std::int64_t GetLong(const Value& key) const;
    double GetDouble(const Value& key) const;

    /// The value when it is a `T`, such as `Ref<Data>`, `Ref<DataList>` or `Action`; nothing is converted.
    template <class T>
    T Get(const Value& key) const {
        const Value value = Get(key);
        if constexpr (Engine::IsRef<T>) {
            if (T object = value.As<typename T::element_type>()) return object;
        } else {
            if (const T* exact = value.If<T>()) return *exact;
        }
        if (!value.IsNone()) WarnOfType(key, TypeOf<T>());
        return T();
    }

private:
    static void WarnOfType(const Value& key, const Type& type);

    bool IsHeard() const { return _enableDispatchEvent && HasListener(DataEvent::OnUpdate); }
    void RaiseUpdate(const std::string& key, const Value& newValue, const Value& oldValue);

    Weak<ITable> _table;
    const Ref<Map<Value>> _data = Make<Map<Value>>();
    const bool _enableDispatchEvent;
};

}  // namespace Halvane
