#pragma once

#include "widgets/lists/RecyclingList.h"

namespace Tovarin::Qor::UI {

/// Shows the records of a provider in one line of items that take the size their content gives them, as a feed: the
/// newest record sits at the content's origin and older ones stack away from it, upward or to the right. Records may
/// be queued, to enter the provider one a frame, and a new item slides into place.
///
/// It does not follow changes of records in place; the window ends just past the item at the view's lower or left
/// edge and keeps `lineCount` items before it.
class ScrollViewFlow : public RecyclingList {
public:
    enum class Layout { Horizontal, Vertical };

    /// The place and measured size of one record's item.
    struct Position {
        float x = 0, y = 0;

        /// 0 until measured.
        float width = 0, height = 0;

        /// Until the first measurement has been added to the content's size.
        bool isNew = false;
        bool isInited = false;
    };

    /// What the list adds to each copy of its template.
    class ScrollViewItem : public RecyclingItem {
    public:
        /// Also lets the item's own layout size it anew, and measures it once that is done.
        void SetIndex(int index) override;
        void SetWarpContent(const Ref<ScrollViewFlow>& owner) { _scrollView = owner; }

        /// Moves it to its slot, with the slide-in tween or at once.
        void ApplyPosition(bool useTween);

    protected:
        void OnDestroy() override;

    private:
        void OnFrame() override;
        Engine::UiRect& GetRect();

        Engine::UiRect* _rect = nullptr;
    };

    using InitCallback = Delegate<void(const Ref<SceneObject>&, const Ref<IData>&, int)>;
    using ReclaimCallback = Delegate<void(const Ref<SceneObject>&, int)>;

    /// Frames that a change of the content's size waits before it is applied.
    static inline int _contentSizeRate = 5;

    ScrollViewFlow() : RecyclingList(4) {}

    /// The provider in use, else the pending one; with neither, a new one that becomes pending.
    const Ref<DataProvider>& GetDataProvider();

    /// Empties the queue; applied on a later frame, after the template.
    void SetDataProvider(const Ref<DataProvider>& provider);

    /// Rebuilds the list, from fresh slots.
    void Initialize() override;

    /// Recomputes the window for the current index.
    void Refresh();

    /// A record was added at that data index; out of range, at the end.
    void AddItem(int itemIndex) override;

    /// The record at that data index was removed.
    void DelItem(int itemIndex) override;

    Ref<ScrollViewItem> GetItem(int index) const { return std::static_pointer_cast<ScrollViewItem>(FindItem(index)); }
    Ref<ScrollViewItem> GetItemByDataIndex(int itemIndex) const {
        return std::static_pointer_cast<ScrollViewItem>(FindItemByDataIndex(itemIndex));
    }

    /// Queues a record for the provider, which takes one a frame; makes the provider when there is none.
    void EnqueueData(const Ref<IData>& data);
    void ClearData() { _dataQueue.clear(); }

    /// The slot of that record; a throw-away one out of range.
    Position GetItemPosition(int index) const;

    /// Out of range it changes nothing, so that there stays one slot to a record.
    void SetItemPosition(int index, const Position& position);

    /// Nothing calls it.
    void ResetContentSize() { _contentSize = {}; }

    void ListFields(FieldList& fields) override;

    Layout layout = Layout::Horizontal;

    /// How many items before the current one the window keeps.
    int lineCount = 10;

    // Stored for scripts and templates; the list does not use them.
    float cellWidthSpace = 0, cellHeightSpace = 0;
    int scrollStep = 1;
    float scrollDuration = 0.5f;

    InitCallback onInitItem;
    ReclaimCallback onReclaimItem;

protected:
    void OnDestroy() override;

    bool ShowsRecords() const override { return static_cast<bool>(onInitItem); }
    void OnReclaim(RecyclingItem& item) override;
    Ref<RecyclingItem> AttachItem(SceneObject& copy) override;
    void AfterHandOver(int newCount) override;
    void SyncCount(int count) override;
    void RecomputeWindow() override { SetUpdateRectItem(GetCurrentIndex()); }

private:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr int FramesBeforeMoving = 5;

    void OnFrame() override;
    void OnUpdate();
    void OnValueChanged(Vector2 position);
    int GetCurrentIndex() const;
    void SetUpdateRectItem(int current);
    void UpdateContentSize(float width, float height);
    void FixItemsPosition(int index);
    void ApplyFixItemsPosition();
    bool IsVertical() const { return layout == Layout::Vertical; }

    std::vector<Position> _listPosition;
    std::deque<Ref<IData>> _dataQueue;
    Vector2 _contentSize;
    int _contentSizeChanged = 0;
    int _fixStartIndex = -1, _fixEndIndex = -1;
    int _applyFixItemsPositionFlag = 0;
};

std::span<const EnumEntry> EnumEntries(ScrollViewFlow::Layout);

}  // namespace Tovarin::Qor::UI
