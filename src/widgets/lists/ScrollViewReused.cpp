/*
 * Lays a provider's records out as equal cells in lines inside a scroll view, and keeps item
 * objects for only a window of them. Calls that replace the provider or mark records as changed
 * mostly set flags; OnFrame then runs OnUpdate, which takes a changed template first, the provider
 * on a later pass, and then gives items their records again. Scrolling arrives through
 * OnValueChanged, which moves the window when another line reaches the view's start. Placing,
 * content size and window all build on the cell size and cells per line that CaculateParameters
 * works out, so it has to run before them.
 */
#include "widgets/lists/ScrollViewReused.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect;

const Registration<ScrollViewReused> ScrollViewReusedRegistration;
const Registration<ScrollViewReused::ScrollViewItem> ScrollViewItemRegistration;

/// The scroll view's positions stop short of 1 by rounding.
constexpr float NearlyOne = 0.9999998f;

/// How many steps fit in a length. A cell of no size, or overlapped by more than its size, fits none.
double Steps(float length, float step) {
    // The quotient keeps its fraction, and callers choose floor, ceil or nearest: 250 over a step
    // of 100 gives 2.5. The test also keeps a zero step from dividing.
    return step > 0 ? static_cast<double>(length) / step : 0;
}

int ClampToInt(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

}  // namespace

std::span<const EnumEntry> EnumEntries(ScrollViewReused::Layout) {
    using enum ScrollViewReused::Layout;
    static constexpr EnumEntry Entries[] = {{"Horizontal", Horizontal}, {"Vertical", Vertical}};
    return Entries;
}

// The provider is only parked here, and the one in use stays until OnUpdate. _updateAll makes that
// pass rebind live items even where their index stays the same.
void ScrollViewReused::SetDataProvider(const Ref<DataProvider>& provider) {
    _newDataProvider = provider;
    _updateAll = true;
    SetDirty();
}

void ScrollViewReused::Initialize() {
    // Comes before everything else because UpdateContentSize and SetUpdateRectItem below use the
    // cell size and line shape it sets.
    CaculateParameters();
    if (!Alive(scrollRect) || !Alive(_content)) return;
    ClearItems();
    if (!Alive(_template) || !_dataProvider) return;
    scrollRect->SetVerticalPosition(1);
    SetDataCount(_dataProvider->Count());
    // The cells may have another size than before.
    UpdateContentSize();
    // Initialize runs again for each new template, so the old listener goes first or every scroll
    // would be handled twice. This also drops listeners that others put on the scroll view's
    // event.
    scrollRect->onValueChanged->RemoveAllListeners();
    scrollRect->onValueChanged->AddListener({this, &ScrollViewReused::OnValueChanged});
    SetUpdateRectItem(0);
}

// The window moves at once, but giving the items their records again waits for the next OnUpdate.
void ScrollViewReused::Refresh() {
    _updateAll = true;
    SetDirty();
    SetUpdateRectItem(GetCurScrollPerLineIndex(0));
}

// The product is taken in double because two large ints could overflow.
void ScrollViewReused::Scroll(int step) {
    ScrollTo(FirstOfLineAhead(static_cast<double>(step) * scrollStep));
}

void ScrollViewReused::ScrollForward() {
    ScrollTo(FirstOfLineAhead(scrollStep));
}

void ScrollViewReused::ScrollBackward() {
    ScrollTo(FirstOfLineAhead(-static_cast<double>(scrollStep)));
}

int ScrollViewReused::FirstOfLineAhead(double lines) const {
    return Truncate((GetCurScrollPerLineIndex(1) + lines) * _numPerLine);
}

void ScrollViewReused::ScrollTo(int index) {
    const int target = index < 0 ? 0 : std::min(index, _dataCount - 1);
    if (!Alive(_content) || !Alive(_viewport) || !Alive(scrollRect)) return;
    const Vector3 place = GetLocalPositionByIndex(target);
    const int axis = IsVertical() ? 1 : 0;
    const float travel = _content->GetSize()[axis] - _viewport->GetSize()[axis];
    // Content that fits has nowhere to go.
    if (!(travel > 0)) return;
    // A tween still running from an earlier call would pull the position against the new one.
    Engine::Tweens::Kill(*scrollRect);
    if (IsVertical()) {
        const float share = std::min(1.0f, (-place.y - paddingTop + _cellFixedHeight) / travel);
        scrollRect->TweenVerticalPosition(1 - share, scrollDuration);
    } else {
        const float share = std::min(1.0f, (place.x - paddingLeft - _cellFixedWidth) / travel);
        scrollRect->TweenHorizontalPosition(share, scrollDuration);
    }
}

void ScrollViewReused::SetPosition(Vector2 position) {
    if (Alive(scrollRect)) scrollRect->SetNormalizedPosition(position);
}

void ScrollViewReused::AddItem(int itemIndex) {
    // An index equal to the count is valid and means an append.
    if (itemIndex < 0 || itemIndex > _dataCount) return;
    // The provider says how many there are: its events may lag behind it.
    SetDataCount(_dataProvider ? _dataProvider->Count() : _dataCount + 1);
    // Marks follow their records: with 5 marked, an insertion at 3 turns the mark into 6.
    for (int& dirty : _dirtyItemIndexes)
        if (dirty >= itemIndex) ++dirty;
    ShiftFrom(itemIndex);
    SetUpdateRectItem(GetCurScrollPerLineIndex(0));
    MustCheck();
}

// The index is not checked here. OnUpdate looks the item up and passes over a record that has
// none, since such a record is read from the provider when it is next shown.
void ScrollViewReused::UpdateItem(int itemIndex) {
    if (std::ranges::find(_dirtyItemIndexes, itemIndex) == _dirtyItemIndexes.end())
        _dirtyItemIndexes.push_back(itemIndex);
    SetDirty();
}

void ScrollViewReused::DelItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= _dataCount) return;
    // Has to be read before SetDataCount changes _dataCount.
    const bool someHadNoItem = static_cast<int>(_listItem.size()) < _dataCount;
    SetDataCount(_dataProvider ? _dataProvider->Count() : _dataCount - 1);
    // The removed record's mark goes before the others move down. With 4 and 5 marked, deleting 4
    // leaves one mark, 4, for the record that was 5; the other order would erase both.
    std::erase(_dirtyItemIndexes, itemIndex);
    for (int& dirty : _dirtyItemIndexes)
        if (dirty > itemIndex) --dirty;
    RemoveShown(itemIndex, someHadNoItem);
    SetUpdateRectItem(GetCurScrollPerLineIndex(0));
    MustCheck();
}

Vector3 ScrollViewReused::GetLocalPositionByIndex(int index) const {
    const int line = index / _numPerLine, slot = index % _numPerLine;
    const int across = IsVertical() ? slot : line, down = IsVertical() ? line : slot;
    const float x = paddingLeft + static_cast<float>(across) * StepX() + _cellFixedWidth;
    const float y = -paddingTop - static_cast<float>(down) * StepY() + _cellFixedHeight;
    return {x, y, 0};
}

void ScrollViewReused::ListFields(FieldList& fields) {
    RecyclingList::ListFields(fields);
    fields.Add("layout", layout).Add("maxPerLine", maxPerLine);
    fields.Add("paddingLeft", paddingLeft).Add("paddingRight", paddingRight);
    fields.Add("paddingTop", paddingTop).Add("paddingBottom", paddingBottom);
    fields.Add("controlChildSize", controlChildSize);
    fields.Add("childWidthSpace", childWidthSpace).Add("childHeightSpace", childHeightSpace);
    fields.Add("forceChildWidth", forceChildWidth).Add("forceChildHeight", forceChildHeight);
    fields.Add("minLineCount", minLineCount).Add("maxLineCount", maxLineCount);
    fields.Add("enableScale", enableScale).Add("updateSiblingIndex", updateSiblingIndex);
    fields.Add("scalePivot", scalePivot).Add("minScale", minScale).Add("maxScale", maxScale);
    fields.Add("minAlpha", minAlpha).Add("maxAlpha", maxAlpha);
    fields.Add("scrollStep", scrollStep).Add("scrollDuration", scrollDuration);
    fields.Add("backwardButton", backwardButton).Add("forwardButton", forwardButton);
}

void ScrollViewReused::Start() {
    RecyclingList::Start();
    if (Alive(backwardButton)) {
        // Clears whatever was attached to the button before, so other click handlers have to be
        // added after Start.
        backwardButton->onClick->RemoveAllListeners();
        backwardButton->onClick->AddListener({this, &ScrollViewReused::ScrollBackward});
    }
    if (Alive(forwardButton)) {
        forwardButton->onClick->RemoveAllListeners();
        forwardButton->onClick->AddListener({this, &ScrollViewReused::ScrollForward});
    }
}

void ScrollViewReused::OnDestroy() {
    RecyclingList::OnDestroy();
    backwardButton = forwardButton = nullptr;
    _viewport = nullptr;
    onInitItem = onReclaimItem = nullptr;
    _sortedList.clear();
}

Ref<SceneObject> ScrollViewReused::AddChild(const Ref<SceneObject>& prefab, const Ref<UiRect>& parent) {
    Ref<SceneObject> copy = RecyclingList::AddChild(prefab, parent);
    // Unless a setting overrides the cell size, the copy keeps the size it has from the template.
    if (!copy || !(controlChildSize || forceChildWidth > 0 || forceChildHeight > 0)) return copy;
    if (UiRect* rect = UiRect::Of(copy.get())) rect->SetSizeDelta({_cellWidth, _cellHeight});
    return copy;
}

void ScrollViewReused::OnReclaim(RecyclingItem& item) {
    // itemData is the record that SetIndex last stored, not one read afresh from the provider.
    if (onReclaimItem) onReclaimItem(Share(&item.GetSceneObject()), item.itemData, item.GetIndex());
}

Ref<RecyclingItem> ScrollViewReused::AttachItem(SceneObject& copy) {
    return copy.AddComponent<ScrollViewItem>();
}

void ScrollViewReused::Subscribe() {
    RecyclingList::Subscribe();
    Hear(DataProvider::Events::OnItemUpdate, {this, &ScrollViewReused::OnItemUpdate});
}

void ScrollViewReused::AfterHandOver(int newCount) {
    // Goes from the end down, since DelItem moves the indexes above the removed one.
    for (int i = static_cast<int>(_listItem.size()) - 1; i >= newCount; --i) DelItem(i);
    SetDataCount(newCount);
    Refresh();
}

void ScrollViewReused::OnProviderApplied() {
    DispatchEvent(Make<Event>(Events::OnInitData));
}

void ScrollViewReused::OnFrame() {
    // The update goes first: SetIndex sets _scrollDirty, so items shown in it are sorted in the
    // same frame. Without overlap the draw order cannot be seen, and the sort is skipped.
    if (IsDirty()) OnUpdate();
    const bool overlaps = childWidthSpace < 0 || childHeightSpace < 0;
    if (_scrollDirty && enableScale && updateSiblingIndex && overlaps) UpdateSortedScrollViewItemList();
}

void ScrollViewReused::OnUpdate() {
    if (GetItemPrefab() != _template) {
        // The provider waits for the next frame.
        _template = GetItemPrefab();
        // Returning before SetDirty(false) keeps the list dirty, which is what brings the next
        // frame back here for the provider.
        Initialize();
        return;
    }
    UpdateDataProvider();
    if (_updateAll) {
        for (const Ref<RecyclingItem>& item : LiveItems()) Guarded([&] { item->SetIndex(item->GetIndex()); });
    } else {
        // Walks a copy because SetIndex calls onInitItem, and a callback that calls UpdateItem
        // would grow the vector during the loop.
        for (const int index : std::vector(_dirtyItemIndexes))
            if (const Ref<RecyclingItem> item = FindItemByDataIndex(index)) Guarded([&] { item->SetIndex(index); });
    }
    _updateAll = false;
    _dirtyItemIndexes.clear();
    CheckItems();
    SetDirty(false);
}

void ScrollViewReused::UpdateSortedScrollViewItemList() {
    _sortedList.clear();
    for (const Ref<RecyclingItem>& item : _listItem)
        _sortedList.push_back(std::static_pointer_cast<ScrollViewItem>(item));
    // The view may have moved after the items took their scales for the last frame, and items shown since have yet
    // to take theirs.
    for (const Ref<ScrollViewItem>& item : _sortedList)
        if (Alive(item) && item->GetSceneObject().IsActiveInHierarchy()) item->UpdateScale();
    // Smallest ratio first, so the largest gets the last sibling index and is drawn on top. The
    // comparison reads every entry, even a destroyed one that its Ref still holds, so none may be
    // null.
    std::ranges::sort(_sortedList, [this](const auto& x, const auto& y) { return _itemComparer.Compare(x, y) < 0; });
    for (int i = 0; i < static_cast<int>(_sortedList.size()); ++i)
        if (Alive(_sortedList[i])) _sortedList[i]->GetSceneObject().SetSiblingIndex(i);
    _scrollDirty = false;
}

void ScrollViewReused::OnItemUpdate(const Ref<IEvent>& event) {
    if (IsEnding()) return;
    UpdateItem(IndexOf(event));
    MustCheck();
}

void ScrollViewReused::OnValueChanged(Vector2) {
    _scrollDirty = true;
    UpdateBtnState();
    if (const int line = GetCurScrollPerLineIndex(0); line != _curScrollPerLineIndex) SetUpdateRectItem(line);
}

void ScrollViewReused::UpdateBtnState() {
    const float position = GetNormalizedPosition();
    // Vertical position runs from 1 at the top to 0 at the bottom, so start and end swap against
    // the horizontal case.
    const bool atStart = IsVertical() ? position >= NearlyOne : position <= 0;
    const bool atEnd = IsVertical() ? position <= 0 : position >= NearlyOne;
    if (Alive(backwardButton)) backwardButton->SetInteractable(!atStart);
    if (Alive(forwardButton)) forwardButton->SetInteractable(!atEnd);
}

float ScrollViewReused::GetNormalizedPosition() const {
    if (!Alive(scrollRect)) return 0;
    return IsVertical() ? scrollRect->GetVerticalPosition() : scrollRect->GetHorizontalPosition();
}

bool ScrollViewReused::CaculateParameters() {
    if (!Alive(scrollRect) || !Alive(_content) || !Alive(_template)) return false;
    _viewport = Share(UiRect::Of(&scrollRect->GetSceneObject()));
    const UiRect* cell = UiRect::Of(_template.get());
    if (!_viewport || !cell) return false;

    const Vector2 view = _viewport->GetSize(), cellSize = cell->GetSize();
    _cellWidth = forceChildWidth > 0 ? forceChildWidth : cellSize.x;
    _cellHeight = forceChildHeight > 0 ? forceChildHeight : cellSize.y;
    // Fewer than one cell a line is one a line, which fills the view.
    const auto lines = static_cast<float>(std::max(maxPerLine, 1));
    double perLine = 0, lineCount = 0;
    if (IsVertical()) {
        // What is left after paddings and gaps is shared out: a view of 320 with 3 cells and gaps
        // of 10 gives (320 - 20) / 3 = 100.
        if (controlChildSize)
            _cellWidth = (view.x - paddingLeft - paddingRight - childWidthSpace * (lines - 1)) / lines;
        // A line of n cells has n - 1 gaps, so one gap is added to the view before dividing: (320
        // + 10) / 110 fits 3 cells.
        perLine = std::floor(Steps(view.x + childWidthSpace, StepX()));
        // The extra cell length covers lines cut by the view's edges: a view of 400 with cells of
        // 100 and gaps of 10 gives 500 / 110, rounded up to 5 lines.
        lineCount = std::ceil(Steps(view.y + paddingTop + paddingBottom + _cellHeight, StepY()));
    } else {
        if (controlChildSize)
            _cellHeight = (view.y - paddingTop - paddingBottom - childHeightSpace * (lines - 1)) / lines;
        perLine = std::floor(Steps(view.y + childHeightSpace, StepY()));
        lineCount = std::ceil(Steps(view.x + paddingLeft + paddingRight + _cellWidth, StepX()));
    }
    _numPerLine = std::min(maxPerLine, Truncate(perLine));
    _lineCount = Truncate(lineCount);

    const Vector2 pivot = cell->GetPivot(), contentPivot = _content->GetPivot();
    // Shifts a cell's place by the difference of the pivots. A cell 60 high with pivot 0.5 in
    // content with pivot 1 gets -30, which puts the first cell's centre 30 below the content's
    // top.
    _cellFixedWidth = (pivot.x - contentPivot.x) * _cellWidth;
    _cellFixedHeight = (pivot.y - contentPivot.y) * _cellHeight;

    // At least 1 whatever maxPerLine says, because other methods divide by it.
    _numPerLine = std::clamp(_numPerLine, 1, MostPerLine);
    _lineCount = std::max(_lineCount, minLineCount);
    // The upper bound wins over the lower: a minimum of 8 with a maximum of 5 gives 5. MostLines
    // then caps both.
    if (maxLineCount >= 1 && _lineCount > maxLineCount) {
        _lineCount = maxLineCount;
    } else if (_lineCount < 1) {
        _lineCount = 1;
    }
    _lineCount = std::min(_lineCount, MostLines);
    return true;
}

int ScrollViewReused::GetCurScrollPerLineIndex(int round) const {
    if (!Alive(_content)) return 0;
    const Vector2 position = _content->GetAnchoredPosition();
    if (IsVertical()) {
        const double lines = Steps(position.y, StepY());
        return Truncate(round == 1 ? std::nearbyint(lines) : std::floor(lines));
    }
    const double lines = Steps(position.x, StepX());
    return Truncate(round == 1 ? -std::nearbyint(lines) : -std::ceil(lines));
}

void ScrollViewReused::SetUpdateRectItem(int line) {
    // Content pulled past its start gives a negative line.
    line = std::max(line, 0);
    _curScrollPerLineIndex = line;
    const int size = _numPerLine * _lineCount;
    const int limit = _dataProvider ? _dataProvider->Count() - size : 0;
    const double padLines =
        IsVertical() ? std::floor(Steps(paddingTop, StepY())) : std::ceil(Steps(paddingLeft, StepX()));
    // Near the end the window is held back so that it stays full: 100 records and a window of 15
    // start no later than 85. With fewer records than the window the limit is negative, and 0
    // wins. The sums are in 64 bits so that start + size cannot overflow.
    const auto start = std::max<std::int64_t>(
        std::min<std::int64_t>(Truncate<std::int64_t>(_numPerLine * (line - padLines)), limit), 0);
    const int first = ClampToInt(start), end = ClampToInt(start + size);
    ReclaimOutside(first, end);
    ShowLater(first, end);
}

void ScrollViewReused::SetDataCount(int count) {
    // An unchanged count leaves the content's size alone, so code that changes the cell size has
    // to call UpdateContentSize itself.
    if (count == _dataCount) return;
    _dataCount = count;
    UpdateContentSize();
}

void ScrollViewReused::UpdateContentSize() {
    if (!Alive(_content)) return;
    // Divides in double so that a part-filled line counts: 10 records at 4 a line need 3 lines.
    // With cells of 60 and gaps of 10 they take 3 * 60 + 2 * 10 = 200, plus the paddings.
    const auto lines = static_cast<float>(std::ceil(static_cast<double>(_dataCount) / _numPerLine));
    if (IsVertical()) {
        _content->SetSizeDelta({paddingLeft + paddingRight,
                                paddingTop + lines * _cellHeight + (lines - 1) * childHeightSpace + paddingBottom});
    } else {
        _content->SetSizeDelta({paddingLeft + lines * _cellWidth + (lines - 1) * childWidthSpace + paddingRight,
                                paddingTop + paddingBottom});
    }
}

int ScrollViewReused::ItemComparer::Compare(const Ref<ScrollViewItem>& x, const Ref<ScrollViewItem>& y) const {
    if (x->scaleRatio < y->scaleRatio) return -1;
    return x->scaleRatio > y->scaleRatio ? 1 : 0;
}

void ScrollViewReused::ScrollViewItem::SetIndex(int index) {
    const Ref<ScrollViewReused> owner = std::static_pointer_cast<ScrollViewReused>(GetOwner());
    if (!owner) return;
    _index = index;
    GetTransform().SetLocalPosition(owner->GetLocalPositionByIndex(index));
    SceneObject& object = GetSceneObject();
    // A negative index hides the item and leaves its last record in itemData.
    if (index < 0) return object.SetActive(false);
    object.SetActive(true);
    // It may come from the pool with the draw order of another place.
    owner->_scrollDirty = true;
    const Ref<DataProvider>& provider = owner->GetDataProvider();
    // Past the provider's end the item is placed and active but keeps its former record, and the
    // callback is not called.
    if (!owner->onInitItem || !provider || index >= provider->Count()) return;
    itemData = provider->Get(index);
    owner->onInitItem(Share(&object), itemData, index);
}

void ScrollViewReused::ScrollViewItem::Start() {
    RecyclingItem::Start();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void ScrollViewReused::ScrollViewItem::OnFrame() {
    UpdateScale();
}

void ScrollViewReused::ScrollViewItem::UpdateScale() {
    const Ref<ScrollViewReused> owner = std::static_pointer_cast<ScrollViewReused>(GetOwner());
    if (!owner || !owner->enableScale || owner->minScale > owner->maxScale) return;
    if (!Alive(owner->scrollRect) || !Alive(owner->_content) || !Alive(owner->_viewport)) return;
    const Vector3 place = GetTransform().GetLocalPosition();
    const Vector2 content = owner->_content->GetSize(), view = owner->_viewport->GetSize();
    const bool isVertical = owner->IsVertical();
    const float length = isVertical ? view.y : view.x;
    // A view of no length has no pivot line.
    if (!(length > 0)) return;
    // The item's distance from the view's start: its place less the part of the content scrolled
    // past. With content 1000, view 400 and position 0.5, 300 is scrolled past, so an item at x =
    // 400 is 100 into the view.
    const float distance = isVertical ? -place.y - (content.y - length) * (1 - owner->scrollRect->GetVerticalPosition())
                                      : place.x - (content.x - length) * owner->scrollRect->GetHorizontalPosition();
    const float pivot = owner->scalePivot;
    // The longer side from the pivot, so the ratio reaches 0 only at the farther edge; it is at
    // least 0.5 and can divide. For pivot 0.5, an item a quarter along the view gets (0.5 - 0.25)
    // / 0.5 = 0.5, and scales from 0.5 to 1 then give 0.75.
    const float reach = pivot > 0.5f ? pivot : 1 - pivot;
    scaleRatio = Engine::Clamp01((reach - std::abs(pivot - distance / length)) / reach);
    const float scale = owner->minScale + (owner->maxScale - owner->minScale) * scaleRatio;
    // Depth keeps its scale: a flat one would leave the item without an inverse, and so untouchable.
    GetTransform().SetLocalScale({scale, scale, 1});
    if (owner->minAlpha < 1 && owner->minAlpha <= owner->maxAlpha && Alive(_canvasGroup))
        _canvasGroup->SetAlpha(owner->minAlpha + scaleRatio * (owner->maxAlpha - owner->minAlpha));
}

}  // namespace Tovarin::Qor::UI
