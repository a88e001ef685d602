#pragma once

#include "framework/pools/ListPool.h"
#include "widgets/lists/IDataProvider.h"

namespace Tovarin::Qor::UI {

/// The records behind a recycling list. Each change raises an event with the index it concerns, as a number, and so
/// does each change inside a record that the provider has taken in.
///
/// Records are shared, not copied, and one may stand in the list more than once. Listeners get the events through the
/// framework's queue, so they take the index from the event rather than from the list as it is then.
class DataProvider : public EventDispatcher, public virtual IDataProvider {
public:
    struct Events {
        static constexpr char OnItemAdd[] = "OnItemAdd";
        static constexpr char OnItemUpdate[] = "OnItemUpdate";
        static constexpr char OnItemRemove[] = "OnItemRemove";
    };

    DataProvider() = default;

    /// Takes the records in order, without an event. Throws for a missing list or record.
    explicit DataProvider(const Ref<DataList>& list);

    /// Also drops every other listener of the record, so that only this provider hears it.
    void Add(const Ref<Data>& itemData) override;
    void Set(int itemIndex, const Ref<Data>& itemData) override;

    /// Null out of range, and for a record that is no `Data`.
    Ref<Data> Get(int itemIndex) const override;
    void RemoveAt(int itemIndex) override;

    /// Before `itemIndex`; at `Count` it appends.
    void Insert(int itemIndex, const Ref<Data>& itemData) override;
    int Count() const override { return static_cast<int>(_dataList->size()); }

private:
    void OnConstructed() override;

    void Listen(const Ref<IData>& record) const;
    void ItemUpdateListener(const Ref<IEvent>& event);
    void Raise(const char* type, int itemIndex, Value target = {});

    /// From the pool, and never given back.
    const Ref<DataList> _dataList = ListPool<Ref<IData>>::Instance()->Create();

    /// Holds the provider weakly: records must not keep alive a provider that nobody uses.
    EventListener::Delegate _itemUpdateListener;
};

}  // namespace Tovarin::Qor::UI
