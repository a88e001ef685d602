#pragma once

#include "widgets/lists/RecyclingList.h"

namespace Engine {
class CanvasGroup;
}

namespace Tovarin::Qor::UI {

class ButtonEx;

/// Shows the records of a provider in a scroll view as cells of one size, in lines of up to `maxPerLine`: columns from
/// left to right that fill from the top, or rows from the top that fill from the left. Only a window of lines around
/// the view has live copies of the item template.
///
/// With `enableScale` each item is scaled and faded by its distance from a pivot line of the view.
class ScrollViewReused : public RecyclingList {
public:
    enum class Layout { Horizontal, Vertical };

    struct Events {
        /// Raised each time a provider has been applied.
        static constexpr char OnInitData[] = "OnInitData";
    };

    /// What the list adds to each copy of its template.
    class ScrollViewItem : public RecyclingItem {
    public:
        void SetIndex(int index) override;

        /// Sets the owner.
        void SetWarpContent(const Ref<ScrollViewReused>& owner) { _scrollView = owner; }

        /// How close to the scale pivot the item is, 0 to 1, while the carousel is on.
        float scaleRatio = 0;

        /// Scales and fades the item for where the view stands now, while the carousel is on.
        void UpdateScale();

    protected:
        void Start() override;

    private:
        void OnFrame() override;

        Ref<Engine::CanvasGroup> _canvasGroup;
    };

    /// Orders items by `scaleRatio`.
    struct ItemComparer {
        int Compare(const Ref<ScrollViewItem>& x, const Ref<ScrollViewItem>& y) const;
    };

    /// The item object, its record and its data index.
    using ItemCallback = Delegate<void(const Ref<SceneObject>&, const Ref<IData>&, int)>;

    ScrollViewReused() : RecyclingList(2) {}

    /// Applied on a later frame, after the template.
    void SetDataProvider(const Ref<DataProvider>& provider);

    /// Rebuilds the list from scratch.
    void Initialize() override;

    /// Gives every live item its record again, and recomputes the window.
    void Refresh();

    void Scroll(int step);

    /// Tweens the view so that the cell of that record comes into view. Nothing for content that fits.
    void ScrollTo(int index);

    /// At once, 0 to 1 on each axis.
    void SetPosition(Vector2 position);

    /// A record was inserted at that data index.
    void AddItem(int itemIndex) override;

    /// The record at that data index changed.
    void UpdateItem(int itemIndex);

    /// The record at that data index was removed.
    void DelItem(int itemIndex) override;

    /// By place among the live items, which are in the order they came, not by record.
    Ref<ScrollViewItem> GetItem(int index) const { return std::static_pointer_cast<ScrollViewItem>(FindItem(index)); }
    Ref<ScrollViewItem> GetItemByDataIndex(int itemIndex) const {
        return std::static_pointer_cast<ScrollViewItem>(FindItemByDataIndex(itemIndex));
    }

    /// Of the cell, in the content, from its pivot.
    Vector3 GetLocalPositionByIndex(int index) const;

    void ListFields(FieldList& fields) override;

    Layout layout = Layout::Horizontal;
    int maxPerLine = 1;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    /// Sizes the cells across the lines so that `maxPerLine` fill the view.
    bool controlChildSize = false;

    /// Negative gaps make cells overlap.
    float childWidthSpace = 0, childHeightSpace = 0;

    /// Above 0, the cell size; otherwise the template's.
    float forceChildWidth = 0, forceChildHeight = 0;

    /// Bounds of the lines in the window; no upper bound below 1.
    int minLineCount = 0, maxLineCount = 0;

    bool enableScale = false;

    /// With the carousel and overlapping cells, draws the larger items on top.
    bool updateSiblingIndex = false;

    /// Where along the view an item is at full scale: 0 at the top or left edge, 1 at the other.
    float scalePivot = 0.5f;
    float minScale = 0, maxScale = 1;
    float minAlpha = 0, maxAlpha = 1;

    /// Lines that a paging button moves.
    int scrollStep = 1;
    float scrollDuration = 0.5f;
    Ref<ButtonEx> backwardButton, forwardButton;
    ItemCallback onInitItem;
    ItemCallback onReclaimItem;

protected:
    void Start() override;
    void OnDestroy() override;

    Ref<SceneObject> AddChild(const Ref<SceneObject>& prefab, const Ref<Engine::UiRect>& parent) override;
    bool ShowsRecords() const override { return static_cast<bool>(onInitItem); }
    void OnReclaim(RecyclingItem& item) override;
    Ref<RecyclingItem> AttachItem(SceneObject& copy) override;
    void Subscribe() override;
    void AfterHandOver(int newCount) override;
    void OnProviderApplied() override;
    void SyncCount(int count) override { SetDataCount(count); }
    void RecomputeWindow() override { SetUpdateRectItem(GetCurScrollPerLineIndex(0)); }

private:
    static constexpr int MostPerLine = 20;
    static constexpr int MostLines = 200;

    void OnFrame() override;
    void OnUpdate();
    void UpdateSortedScrollViewItemList();

    void OnItemUpdate(const Ref<IEvent>& event);
    void ScrollForward();
    void ScrollBackward();

    /// The first record of the line that many lines on from the nearest one; in doubles and then saturated, since a
    /// script gives both the lines and the step.
    int FirstOfLineAhead(double lines) const;

    void OnValueChanged(Vector2 position);
    void UpdateBtnState();
    float GetNormalizedPosition() const;

    /// The cell size and the window's shape; false, changing nothing more, without what they need.
    bool CaculateParameters();

    /// 1 rounds to the nearest line, 0 takes the line that the view's start lies on.
    int GetCurScrollPerLineIndex(int round) const;
    void SetUpdateRectItem(int line);
    void SetDataCount(int count);
    void UpdateContentSize();

    /// From one cell to the next along each axis.
    float StepX() const { return _cellWidth + childWidthSpace; }
    float StepY() const { return _cellHeight + childHeightSpace; }
    bool IsVertical() const { return layout == Layout::Vertical; }

    Ref<Engine::UiRect> _viewport;
    int _numPerLine = 1;
    int _lineCount = 0;
    float _cellWidth = 0, _cellHeight = 0;
    float _cellFixedWidth = 0, _cellFixedHeight = 0;
    bool _updateAll = false;
    std::vector<int> _dirtyItemIndexes;
    std::vector<Ref<ScrollViewItem>> _sortedList;
    bool _scrollDirty = false;
    ItemComparer _itemComparer;
};

std::span<const EnumEntry> EnumEntries(ScrollViewReused::Layout);

}  // namespace Tovarin::Qor::UI
