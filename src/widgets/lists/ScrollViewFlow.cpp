/*
 * Lays out records of differing sizes from the last one, which stands at 0, back to the first, and
 * keeps items only for a window of them. Each record has a slot with its place and size. SetIndex
 * fills an item, the item's OnFrame measures it, FixItemsPosition works out the slots from there
 * to the first record, and some updates later ApplyFixItemsPosition moves the items. Slots must be
 * inserted or erased before items are renumbered, because SetIndex works on the slot of the new
 * index.
 */
#include "widgets/lists/ScrollViewFlow.h"

#include <algorithm>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect;

const Registration<ScrollViewFlow> ScrollViewFlowRegistration;
const Registration<ScrollViewFlow::ScrollViewItem> ScrollViewItemRegistration;

}  // namespace

std::span<const EnumEntry> EnumEntries(ScrollViewFlow::Layout) {
    using enum ScrollViewFlow::Layout;
    static constexpr EnumEntry Entries[] = {{"Horizontal", Horizontal}, {"Vertical", Vertical}};
    return Entries;
}

// Until a provider has been applied this gives the pending one, made on demand, so that records
// can be added to it at once. After that it gives the applied one, even while a replacement is
// waiting.
const Ref<DataProvider>& ScrollViewFlow::GetDataProvider() {
    if (_dataProvider) return _dataProvider;
    if (!_newDataProvider) {
        _dataQueue.clear();
        _newDataProvider = Make<DataProvider>();
        SetDirty();
    }
    return _newDataProvider;
}

void ScrollViewFlow::SetDataProvider(const Ref<DataProvider>& provider) {
    // Records still in the queue would otherwise be added behind those of the new provider.
    _dataQueue.clear();
    _newDataProvider = provider;
    SetDirty();
}

void ScrollViewFlow::Initialize() {
    if (!Alive(scrollRect) || !Alive(_content)) return;
    ClearItems();
    // Without a template the list stops here, with the provider already kept. OnUpdate calls again
    // once a prefab is set.
    if (!Alive(_template) || !_dataProvider) return;
    // Slots of earlier records would stand in front of these, with their sizes.
    _listPosition.assign(_dataProvider->Count(), Position{.isNew = true});
    _contentSize = {};
    _contentSizeChanged = 1;
    _fixStartIndex = _fixEndIndex = -1;
    _dataCount = _dataProvider->Count();
    // Initialize can run more than once, and without this one scroll would be handled once for
    // each run.
    scrollRect->onValueChanged->RemoveAllListeners();
    scrollRect->onValueChanged->AddListener({this, &ScrollViewFlow::OnValueChanged});
    // Starts at the last records: with 20 of them and a lineCount of 10 the window is 9 to 19,
    // which makes 11 items.
    SetUpdateRectItem(_dataCount - 1);
}

void ScrollViewFlow::Refresh() {
    SetDirty();
    SetUpdateRectItem(GetCurrentIndex());
}

void ScrollViewFlow::AddItem(int itemIndex) {
    // An index out of range, such as the -1 of an event without a number, appends.
    const int place = itemIndex < 0 || itemIndex > _dataCount ? _dataCount : itemIndex;
    if (_dataProvider) _dataCount = _dataProvider->Count();
    const auto slot = _listPosition.begin() + std::min(place, static_cast<int>(_listPosition.size()));
    _listPosition.insert(slot, Position{.isNew = true});
    // The items after an insertion show the records that moved on by one.
    ShiftFrom(place);
    SetUpdateRectItem(GetCurrentIndex());
    MustCheck();
}

void ScrollViewFlow::DelItem(int itemIndex) {
    // By the slots, which follow the events, while the count may already be the provider's.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_listPosition.size())) return;
    const Position slot = _listPosition[itemIndex];
    if (slot.width != 0 || slot.height != 0) UpdateContentSize(-slot.width, -slot.height);
    _listPosition.erase(_listPosition.begin() + itemIndex);
    if (_dataProvider) _dataCount = _dataProvider->Count();
    // The copy is pooled only while there are more records than live items, and so a use for it.
    // With 5 items still listed and 4 records left, it is destroyed.
    RemoveShown(itemIndex, static_cast<int>(_listItem.size()) < _dataCount);
    // Only the records before the removed one are placed on top of its slot, so those after it
    // keep their places.
    FixItemsPosition(itemIndex - 1);
    SetUpdateRectItem(GetCurrentIndex());
    MustCheck();
}

void ScrollViewFlow::EnqueueData(const Ref<IData>& data) {
    // Queued records need a provider to go to, as when a script reads the list's.
    if (!_dataProvider && !_newDataProvider) GetDataProvider();
    _dataQueue.push_back(data);
    SetDirty();
}

ScrollViewFlow::Position ScrollViewFlow::GetItemPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(_listPosition.size())) return {};
    return _listPosition[index];
}

void ScrollViewFlow::SetItemPosition(int index, const Position& position) {
    if (index >= 0 && index < static_cast<int>(_listPosition.size())) _listPosition[index] = position;
}

void ScrollViewFlow::ListFields(FieldList& fields) {
    RecyclingList::ListFields(fields);
    fields.Add("layout", layout).Add("lineCount", lineCount);
    fields.Add("cellWidthSpace", cellWidthSpace).Add("cellHeightSpace", cellHeightSpace);
    fields.Add("scrollStep", scrollStep).Add("scrollDuration", scrollDuration);
}

void ScrollViewFlow::OnDestroy() {
    RecyclingList::OnDestroy();
    onInitItem = nullptr;
    onReclaimItem = nullptr;
    _listPosition.clear();
}

void ScrollViewFlow::OnReclaim(RecyclingItem& item) {
    if (onReclaimItem) onReclaimItem(Share(&item.GetSceneObject()), item.GetIndex());
}

Ref<RecyclingItem> ScrollViewFlow::AttachItem(SceneObject& copy) {
    return copy.AddComponent<ScrollViewItem>();
}

void ScrollViewFlow::AfterHandOver(int newCount) {
    _dataCount = newCount;
    // The list does not hear the replaced records, so the items take theirs anew.
    for (const Ref<RecyclingItem>& item : LiveItems()) Guarded([&] { item->SetIndex(item->GetIndex()); });
}

void ScrollViewFlow::SyncCount(int count) {
    _dataCount = count;
    // Slots past the count give their measured size back to the content; one that was never
    // measured is 0 by 0 and changes nothing.
    while (static_cast<int>(_listPosition.size()) > count) {
        const Position& slot = _listPosition.back();
        if (slot.width != 0 || slot.height != 0) UpdateContentSize(-slot.width, -slot.height);
        _listPosition.pop_back();
    }
    _listPosition.resize(count, Position{.isNew = true});
}

void ScrollViewFlow::OnFrame() {
    OnUpdate();
}

void ScrollViewFlow::OnUpdate() {
    // Each change of size sets the counter back to 1, so a burst of measurements leads to one
    // resize, once the sizes have been still for a while.
    if (_contentSizeChanged >= 1 && ++_contentSizeChanged > _contentSizeRate) {
        _contentSizeChanged = 0;
        if (Alive(_content)) _content->SetSizeDelta(_contentSize);
    }
    if (_fixStartIndex >= 0 && _fixEndIndex >= 0) ApplyFixItemsPosition();
    if (!IsDirty()) return;
    // Handled before the provider, whose first hand-over needs a template to build from. The early
    // return leaves the list dirty, so the rest follows on the next update.
    if (GetItemPrefab() != _template) {
        _template = GetItemPrefab();
        Initialize();
        return;
    }
    UpdateDataProvider();
    CheckItems();
    if (_dataQueue.empty()) return SetDirty(false);
    if (!_dataProvider) return;
    // One queued record enters per update, and the list stays dirty until the queue is empty. A
    // record that is no Data is dropped here, since Add ignores null.
    const Ref<IData> record = std::move(_dataQueue.front());
    _dataQueue.pop_front();
    _dataProvider->Add(As<Data>(record));
}

void ScrollViewFlow::OnValueChanged(Vector2) {
    if (const int current = GetCurrentIndex(); current != _curScrollPerLineIndex) SetUpdateRectItem(current);
}

// Walks back from the last slot to the first whose far edge reaches the scrolled distance, and
// returns the index after it. With 5 records of height 30, slots 4, 3 and 2 end at 30, 60 and 90;
// at an anchored y of -70 the edge is 70, so slot 2 matches and the result is 3. Unscrolled
// content gives the count.
int ScrollViewFlow::GetCurrentIndex() const {
    const int count = _dataCount;
    if (!Alive(_content)) return count;
    const int axis = IsVertical() ? 1 : 0;
    const float edge = -_content->GetAnchoredPosition()[axis];
    for (int k = std::min(count, static_cast<int>(_listPosition.size())) - 1; k >= 0; --k) {
        const Position& slot = _listPosition[k];
        if ((IsVertical() ? slot.y + slot.height : slot.x + slot.width) >= edge) return k + 1;
    }
    return count;
}

// The window reaches from lineCount records before the current one up to it: at 3, with a
// lineCount of 2, it holds 1, 2 and 3. Items leave the window before missing ones are asked for,
// so their copies are already in the pool by then.
void ScrollViewFlow::SetUpdateRectItem(int current) {
    current = std::max(current, 0);
    _curScrollPerLineIndex = current;
    const int last = std::min(current, _dataCount - 1);
    // In 64 bits, since a script sets the count; one below 0 keeps no item.
    const auto first = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{last} - lineCount, 0, last + 1));
    ReclaimOutside(first, last + 1);
    ShowLater(first, last + 1);
}

void ScrollViewFlow::UpdateContentSize(float width, float height) {
    if (layout == Layout::Horizontal && width != 0) {
        _contentSize.x += width;
    } else if (height != 0) {
        _contentSize.y += height;
    } else {
        return;
    }
    _contentSizeChanged = 1;
}

// Places each slot on the one after it, from the given index down to 0. If the last three records
// are 30, 50 and 40 high, counted from the end, their places are 0, 30 and 80. A following slot
// that is not yet measured stops the walk; its own measurement later starts a walk that covers the
// slots before it.
void ScrollViewFlow::FixItemsPosition(int index) {
    int start = 0;
    for (int j = index; j >= 0; --j) {
        if (j >= static_cast<int>(_listPosition.size())) continue;
        Position& slot = _listPosition[j];
        if (j == _dataCount - 1) {
            slot.x = slot.y = 0;
            continue;
        }
        const Position next = GetItemPosition(j + 1);
        if ((IsVertical() ? next.height : next.width) == 0) {
            start = j + 1;
            break;
        }
        if (IsVertical()) {
            slot.y = next.y + next.height;
        } else {
            slot.x = next.x + next.width;
        }
    }
    // The ranges of several calls are joined until they are applied: 5 to 7 and 2 to 5 become 2 to
    // 7. Each widening starts the wait in ApplyFixItemsPosition anew.
    if (_fixStartIndex == -1 || _fixStartIndex > start) {
        _fixStartIndex = start;
        _applyFixItemsPositionFlag = 1;
    }
    if (_fixEndIndex == -1 || _fixEndIndex < index) {
        _fixEndIndex = index;
        _applyFixItemsPositionFlag = 1;
    }
}

void ScrollViewFlow::ApplyFixItemsPosition() {
    if (++_applyFixItemsPositionFlag < FramesBeforeMoving) return;
    // Empties the range before any item moves, so that later calls begin a new one.
    const int first = std::exchange(_fixStartIndex, -1), last = std::exchange(_fixEndIndex, -1);
    for (const Ref<RecyclingItem>& live : std::vector(_listItem.rbegin(), _listItem.rend())) {
        const int index = live->GetIndex();
        if (index < first || index > last || !Alive(live)) continue;
        const auto item = std::static_pointer_cast<ScrollViewItem>(live);
        const Position slot = GetItemPosition(index);
        bool slides = false;
        // The last item is first set one length outside its place and then slides in, from -30 to
        // 0 when it is 30 high. A lone record takes its place at once.
        if (index == _dataCount - 1) {
            slides = _dataCount > 1;
            if (slides) {
                const Vector3 below =
                    IsVertical() ? Vector3(slot.x, slot.y - slot.height, 0) : Vector3(slot.x - slot.width, slot.y, 0);
                item->GetTransform().SetLocalPosition(below);
            }
        } else if (index >= std::int64_t{_dataCount} - lineCount) {
            // Near the end of the list an item slides when its target lies further along the axis,
            // or less than one unit back. A longer way back, as after a removal, is a jump, and so
            // is each move of an item further from the end.
            const Vector3 now = item->GetTransform().GetLocalPosition();
            slides = IsVertical() ? now.y < slot.y + 1 : now.x < slot.x + 1;
        }
        item->ApplyPosition(slides);
    }
}

void ScrollViewFlow::ScrollViewItem::SetIndex(int index) {
    const Ref<ScrollViewFlow> owner = std::static_pointer_cast<ScrollViewFlow>(GetOwner());
    if (!owner) return;
    _index = index;
    SceneObject& object = GetSceneObject();
    if (index < 0) return object.SetActive(false);
    Position slot = owner->GetItemPosition(index);
    slot.isInited = false;
    owner->SetItemPosition(index, slot);
    UiRect& rect = GetRect();
    // Collapsed along the layout and kept across it. OnFrame waits while a side is 0, so what it
    // measures is the size that the new record brings and not the one left from the old.
    const Vector2 size = rect.GetSizeDelta();
    rect.SetSizeDelta(owner->IsVertical() ? Vector2(size.x, 0) : Vector2(0, size.y));
    object.SetActive(true);
    const Ref<DataProvider>& provider = owner->_dataProvider;
    if (owner->onInitItem && provider && index < owner->_dataCount) {
        // Kept on the item, because CheckItems compares it with the provider's record to find
        // items that are out of date.
        itemData = provider->Get(index);
        owner->onInitItem(Share(&object), itemData, index);
    }
    SetDirty();
}

void ScrollViewFlow::ScrollViewItem::ApplyPosition(bool useTween) {
    const Ref<ScrollViewFlow> owner = std::static_pointer_cast<ScrollViewFlow>(GetOwner());
    if (!owner) return;
    GetSceneObject().SetActive(true);
    const Position slot = owner->GetItemPosition(_index);
    const Vector3 target{slot.x, slot.y, 0};
    UiRect& rect = GetRect();
    if (!useTween) return rect.SetLocalPosition(target);
    // A tween still running would go on pulling the rectangle towards its earlier target.
    Engine::Tweens::Kill(rect);
    Engine::Tweens::MoveLocal(rect, target, SlideSeconds);
}

void ScrollViewFlow::ScrollViewItem::OnDestroy() {
    RecyclingItem::OnDestroy();
    _rect = nullptr;
}

void ScrollViewFlow::ScrollViewItem::OnFrame() {
    if (!IsDirty()) return;
    const Ref<ScrollViewFlow> owner = std::static_pointer_cast<ScrollViewFlow>(GetOwner());
    if (!owner) return;
    const Vector2 size = GetRect().GetSize();
    // Returns with the item still dirty, so the measurement is tried again on the next frame.
    if (size.x == 0 || size.y == 0) return;
    Position slot = owner->GetItemPosition(_index);
    slot.width = size.x;
    slot.height = size.y;
    // A record that scrolls back into view has a slot that is already counted, and adding its size
    // again would make the content too long.
    if (slot.isNew) {
        owner->UpdateContentSize(slot.width, slot.height);
        slot.isNew = false;
        // Stored before the call below, which reads sizes from the owner's slots and not from this
        // copy.
        owner->SetItemPosition(_index, slot);
        owner->FixItemsPosition(_index);
    } else {
        owner->SetItemPosition(_index, slot);
        ApplyPosition(false);
    }
    SetDirty(false);
}

UiRect& ScrollViewFlow::ScrollViewItem::GetRect() {
    // Looked up at first use and then kept; an item without a rectangle fails here.
    if (!_rect) _rect = &Require(UiRect::Of(&GetSceneObject()), "the item's rectangle");
    return *_rect;
}

}  // namespace Tovarin::Qor::UI
