/*
 * Checks each index, changes the shared list, and only then raises the event, so the list already
 * holds the change when the event goes out. One listener serves all the records and finds a
 * record's index by searching when it reports an update. OnConstructed makes that listener, so it
 * must have run before records are added.
 */
#include "widgets/lists/DataProvider.h"

#include <algorithm>

namespace Tovarin::Qor::UI {

DataProvider::DataProvider(const Ref<DataList>& list) {
    for (const Ref<IData>& record : Require(list, "the list")) {
        Require(record, "a record of the list");
        _dataList->push_back(record);
    }
}

// Records taken by the constructor are listened to from here on, as the listener does not exist
// before.
void DataProvider::OnConstructed() {
    EventDispatcher::OnConstructed();
    const Weak<DataProvider> self = Share(this);
    _itemUpdateListener = [self](const Ref<IEvent>& event) {
        if (const Ref<DataProvider> provider = self.lock()) provider->ItemUpdateListener(event);
    };
    for (const Ref<IData>& record : *_dataList) Listen(record);
}

void DataProvider::Add(const Ref<Data>& itemData) {
    if (!itemData) return;
    // Comes before Listen, whose listener this call would otherwise remove as well.
    itemData->RemoveAllListeners();
    _dataList->push_back(itemData);
    Listen(itemData);
    Raise(Events::OnItemAdd, Count() - 1);
}

void DataProvider::Set(int itemIndex, const Ref<Data>& itemData) {
    if (!itemData || itemIndex < 0 || itemIndex >= Count()) return;
    (*_dataList)[itemIndex] = itemData;
    Listen(itemData);
    Raise(Events::OnItemUpdate, itemIndex);
}

Ref<Data> DataProvider::Get(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= Count()) return nullptr;
    return As<Data>((*_dataList)[itemIndex]);
}

void DataProvider::RemoveAt(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= Count()) return;
    // Held past the erase, since the event carries the record itself.
    const Ref<IData> removed = (*_dataList)[itemIndex];
    _dataList->erase(_dataList->begin() + itemIndex);
    Raise(Events::OnItemRemove, itemIndex, removed);
}

void DataProvider::Insert(int itemIndex, const Ref<Data>& itemData) {
    if (!itemData || itemIndex < 0 || itemIndex > Count()) return;
    _dataList->insert(_dataList->begin() + itemIndex, itemData);
    Listen(itemData);
    Raise(Events::OnItemAdd, itemIndex, itemData);
}

void DataProvider::Listen(const Ref<IData>& record) const {
    record->AddListener(DataEvent::OnUpdate, _itemUpdateListener);
}

void DataProvider::ItemUpdateListener(const Ref<IEvent>& event) {
    const Ref<Data> record = event ? event->GetTarget().As<Data>() : nullptr;
    // The first match wins, so a record that stands at 1 and at 4 reports 1. One that has left the
    // list but still has the listener reports -1.
    const auto found = record ? std::ranges::find(*_dataList, Ref<IData>(record)) : _dataList->end();
    Raise(Events::OnItemUpdate, found == _dataList->end() ? -1 : static_cast<int>(found - _dataList->begin()));
}

void DataProvider::Raise(const char* type, int itemIndex, Value target) {
    DispatchEvent(Make<Event>(type, itemIndex, std::move(target)));
}

}  // namespace Tovarin::Qor::UI
