/*
 * Turns provider events and changes of the window into work on the live items. Setters and events
 * mark the list dirty, and the derived list then applies a pending provider and checks its items.
 * ReclaimOutside moves items that left the window into the pool, and ShowLater fills the gaps
 * through a coroutine that takes from the pool first. Walks that call item code use a copy of the
 * live items, as such code may change the list.
 */
#include "widgets/lists/RecyclingList.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/Utils.h"
#include "framework/time/CoroutineProvider.h"

namespace Tovarin::Qor::UI {

void RecyclingList::SetItemPrefab(const Ref<SceneObject>& prefab) {
    _itemPrefab = prefab;
    SetDirty();
}

void RecyclingList::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("scrollRect", scrollRect).Add("renderSpeed", renderSpeed).Add("itemPrefab", _itemPrefab);
}

void RecyclingList::OnFieldsChanged() {
    BaseMono::OnFieldsChanged();
    SetDirty();
}

void RecyclingList::OnEnable() {
    BaseMono::OnEnable();
    if (!scrollRect) {
        if (const SceneObject* parent = GetSceneObject().GetParent())
            scrollRect = parent->GetComponent<Engine::ScrollView>();
    }
    // Copies are placed under this content, so without a scroll view CreateItem adds nothing.
    if (Alive(scrollRect)) _content = scrollRect->content;
}

void RecyclingList::Start() {
    BaseMono::Start();
    if (Alive(_content)) _content->SetSizeDelta({0, 0});
}

void RecyclingList::OnDestroy() {
    BaseMono::OnDestroy();
    // A destroyed list ignores its provider, whose events would otherwise find nothing to work on.
    Unsubscribe();
    scrollRect = nullptr;
    _template = nullptr;
    _content = nullptr;
    _listItem.clear();
    _unUseItem.clear();
}

Ref<RecyclingItem> RecyclingList::FindItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_listItem.size())) return nullptr;
    return _listItem[index];
}

Ref<RecyclingItem> RecyclingList::FindItemByDataIndex(int itemIndex) const {
    for (const Ref<RecyclingItem>& item : _listItem)
        if (item->_index == itemIndex) return item;
    return nullptr;
}

void RecyclingList::ReclaimOutside(int first, int end) {
    // With 5 records, a window of 3 up to 8 becomes 3 up to 5, so an item left at index 6 goes to
    // the pool too.
    end = std::min(end, _dataCount);
    for (const Ref<RecyclingItem>& item : std::vector(_listItem.rbegin(), _listItem.rend())) {
        if (item->_index >= first && item->_index < end && Alive(item)) continue;
        // An item that a callback has already taken off the list is skipped, and a destroyed one
        // is dropped rather than pooled.
        if (std::erase(_listItem, item) == 0 || !Alive(item)) continue;
        // Comes before the index is cleared, so that the handler still sees which record the item
        // showed.
        Guarded([&] { OnReclaim(*item); });
        Guarded([&] { item->SetIndex(-1); });
        _unUseItem.push_back(item);
    }
}

void RecyclingList::ShowLater(int first, int end) {
    // Set at once, while the filling waits for the end of the frame, so of several calls in one
    // frame the last decides what all of them may make.
    _window = {first, end};
    CoroutineProvider::Instance()->StartRoutine(ShowItems(Share(this), first, end));
}

// Tests each index afresh, because the records and the window can change during the waits. With a
// renderSpeed of 3 and 7 missing items, it makes 3, 3 and 1 over three frames.
Routine RecyclingList::ShowItems(Weak<RecyclingList> list, int first, int end) {
    co_await EndOfFrame();
    int created = 0;
    for (int index = first; index < end; ++index) {
        bool waits = false;
        {
            // Held only inside this block, so that a waiting coroutine does not keep the list
            // alive.
            const Ref<RecyclingList> self = list.lock();
            if (!Alive(self)) co_return;
            // A later window may have left this index behind; its own call makes what it needs.
            const auto [windowFirst, windowEnd] = self->_window;
            if (index < windowFirst || index >= windowEnd) continue;
            if (index >= self->_dataCount || self->IsExistDataByDataIndex(index)) continue;
            self->CreateItem(index);
            waits = ++created % std::max(1, self->renderSpeed) == 0;
        }
        if (waits) co_await EndOfFrame();
    }
}

void RecyclingList::CreateItem(int index) {
    if (IsEnding()) return;
    Ref<RecyclingItem> item;
    // The copy that has waited longest goes first. Destroyed ones are thrown away on the way, and
    // a new copy is made only when none is left.
    while (!item && !_unUseItem.empty()) {
        item = _unUseItem.front();
        _unUseItem.pop_front();
        if (!Alive(item)) item = nullptr;
    }
    if (!item) {
        const Ref<SceneObject> copy = AddChild(_template, _content);
        if (!copy) return;
        item = AttachItem(*copy);
    }
    // Must come before SetIndex, which does nothing for an item without an owner.
    item->_scrollView = Share(this);
    // Listed before it is filled, so that a failing callback leaves no stray item behind.
    _listItem.push_back(item);
    Guarded([&] { item->SetIndex(index); });
}

Ref<SceneObject> RecyclingList::AddChild(const Ref<SceneObject>& prefab, const Ref<Engine::UiRect>& parent) {
    if (!Alive(prefab) || !Alive(parent)) return nullptr;
    SceneObject& container = parent->GetSceneObject();
    Ref<SceneObject> copy = prefab->Copy(&container);
    copy->SetLayer(container.GetLayer());
    return copy;
}

// Removing 3 while 3, 4 and 5 are live takes the first away and turns 4 into 3 and 5 into 4. The
// moved items also take the record at their new index, so the provider must already be without the
// removed one.
void RecyclingList::RemoveShown(int itemIndex, bool toPool) {
    for (const Ref<RecyclingItem>& item : std::vector(_listItem.rbegin(), _listItem.rend())) {
        if (item->_index == itemIndex) {
            std::erase(_listItem, item);
            if (!Alive(item)) continue;
            if (toPool) {
                Guarded([&] { item->SetIndex(-1); });
                _unUseItem.push_back(item);
            } else {
                item->GetSceneObject().Destroy();
            }
        } else if (item->_index > itemIndex && Alive(item)) {
            Guarded([&] { item->SetIndex(item->_index - 1); });
        }
    }
}

void RecyclingList::ShiftFrom(int itemIndex) {
    for (const Ref<RecyclingItem>& item : LiveItems())
        if (item->_index >= itemIndex && Alive(item)) Guarded([&] { item->SetIndex(item->_index + 1); });
}

void RecyclingList::ClearItems() {
    // Items in use and in the pool lose their owner first, so a copy that outlives the clearing
    // finds none and ignores further calls.
    for (const auto& items : {std::vector(_listItem), std::vector(_unUseItem.begin(), _unUseItem.end())})
        for (const Ref<RecyclingItem>& item : items) item->_scrollView.reset();
    _listItem.clear();
    _unUseItem.clear();
    if (Alive(_content)) Utils::ClearChildObjects(Share(&_content->GetSceneObject()));
}

void RecyclingList::UpdateDataProvider() {
    // Taken out first, so that a provider set while this one is being applied is not overwritten.
    const Ref<DataProvider> pending = std::exchange(_newDataProvider, nullptr);
    if (!pending) return;
    if (!_dataProvider) {
        _dataProvider = pending;
        // Drops the listeners of whoever filled the provider, and so must come before the list
        // adds its own.
        _dataProvider->RemoveAllListeners();
        Subscribe();
        Initialize();
    } else {
        // Copying a provider into itself would only add a second subscription to each of its records.
        const int oldCount = _dataProvider->Count(), newCount = pending->Count();
        if (pending != _dataProvider) {
            for (int i = 0; i < newCount; ++i) {
                const Ref<Data> record = pending->Get(i);
                i < oldCount ? _dataProvider->Set(i, record) : _dataProvider->Add(record);
            }
            // Goes from the end, so that the indexes still to be removed keep their meaning. From
            // 5 records to 3, the loop above sets 0 to 2 and this one removes 4, then 3.
            for (int i = oldCount - 1; i >= newCount; --i) _dataProvider->RemoveAt(i);
        }
        AfterHandOver(_dataProvider->Count());
        MustCheck();
    }
    OnProviderApplied();
}

void RecyclingList::Subscribe() {
    Hear(DataProvider::Events::OnItemAdd, {this, &RecyclingList::OnItemAdd});
    Hear(DataProvider::Events::OnItemRemove, {this, &RecyclingList::OnItemRemove});
}

void RecyclingList::Hear(const char* type, const EventListener::Delegate& handler) {
    _dataProvider->AddListener(type, handler);
    // Remembered with its type, since Unsubscribe needs the same pair to take the handler off
    // again.
    _handlers.emplace_back(type, handler);
}

void RecyclingList::Unsubscribe() {
    if (_dataProvider)
        for (const auto& [type, handler] : _handlers) _dataProvider->RemoveListener(type, handler);
    _handlers.clear();
}

void RecyclingList::MustCheck() {
    _mustCheck = true;
    SetDirty();
}

void RecyclingList::CheckItems() {
    // The mark is cleared before the work, so that a MustCheck raised during it is kept.
    if (!std::exchange(_mustCheck, false)) return;
    // The count is settled first, because the loop below skips the items that lie past it.
    SyncCount(_dataProvider ? _dataProvider->Count() : 0);
    for (const Ref<RecyclingItem>& item : LiveItems()) {
        const int index = item->_index;
        if (index >= _dataCount || !Alive(item)) continue;
        // An item that already shows the right record is left alone, which spares its callback and
        // a new measurement.
        if (ShowsRecords() && item->itemData != _dataProvider->Get(index)) Guarded([&] { item->SetIndex(index); });
    }
    RecomputeWindow();
}

void RecyclingList::OnItemAdd(const Ref<IEvent>& event) {
    if (!IsEnding()) AddItem(IndexOf(event));
}

void RecyclingList::OnItemRemove(const Ref<IEvent>& event) {
    if (!IsEnding()) DelItem(IndexOf(event));
}

// Gives -1 for a missing event or one whose parameter is no number, and the handlers pass that on
// as it is.
int RecyclingList::IndexOf(const Ref<IEvent>& event) {
    const auto number = event ? event->GetParams().AsNumber() : std::nullopt;
    return number ? Engine::Truncate(*number) : -1;
}

}  // namespace Tovarin::Qor::UI
