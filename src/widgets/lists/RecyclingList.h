#pragma once

#include <deque>
#include <vector>

#include "framework/events/BaseMono.h"
#include "widgets/lists/DataProvider.h"
#include "widgets/lists/RecyclingItem.h"

namespace Engine {
class ScrollView;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor::UI {

/// What the two recycling lists share: a window of live copies of an item template over the records of a provider,
/// a first-in-first-out pool for the copies that leave it, copies made a few per frame, and the hand-over of a second
/// provider.
///
/// Provider events may arrive frames after the change they tell of. The list follows them, and once they have been
/// heard it checks its items against the provider, so that after the events drain each live item shows the record
/// at its index.
class RecyclingList : public BaseMono {
public:
    /// The provider in use; null until the first one has been applied.
    const Ref<DataProvider>& GetDataProvider() const { return _dataProvider; }

    const Ref<SceneObject>& GetItemPrefab() const { return _itemPrefab; }

    /// Applied on a later frame.
    void SetItemPrefab(const Ref<SceneObject>& prefab);

    /// The number of records the list lays out.
    int GetDataCount() const { return _dataCount; }

    virtual void Initialize() = 0;
    virtual void AddItem(int itemIndex) = 0;
    virtual void DelItem(int itemIndex) = 0;

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    /// The scroll view; the parent's, when none is given.
    Ref<Engine::ScrollView> scrollRect;

    /// Items made before waiting for the next frame; below 1 counts as 1.
    int renderSpeed;

protected:
    explicit RecyclingList(int defaultRenderSpeed) : renderSpeed(defaultRenderSpeed) {}

    void OnEnable() override;

    /// Empties the content's size, which the list then sets.
    void Start() override;
    void OnDestroy() override;

    /// The live item at that place of the live items, which are in the order they came.
    Ref<RecyclingItem> FindItem(int index) const;
    Ref<RecyclingItem> FindItemByDataIndex(int itemIndex) const;
    bool IsExistDataByDataIndex(int itemIndex) const { return FindItemByDataIndex(itemIndex) != nullptr; }

    /// Gives the items outside `first` up to `end`, and those past the records, to the pool.
    void ReclaimOutside(int first, int end);

    /// Makes the items from `first` up to `end` that are missing, from the end of this frame on. Earlier calls go on,
    /// but only for what is also in this window.
    void ShowLater(int first, int end);

    void CreateItem(int index);

    /// A copy of the template under `parent`, on its layer; null without either.
    virtual Ref<SceneObject> AddChild(const Ref<SceneObject>& prefab, const Ref<Engine::UiRect>& parent);

    /// Removes the item of that record, into the pool or destroyed, and moves those after it up by one.
    void RemoveShown(int itemIndex, bool toPool);

    /// Moves every item from that record on down by one.
    void ShiftFrom(int itemIndex);

    /// Empties the content and forgets its items, which then do nothing more for the list.
    void ClearItems();

    /// Applies a pending provider: the first becomes the list's; a later one is copied into it.
    void UpdateDataProvider();

    /// A provider event was heard: check the items on the next update.
    void MustCheck();

    /// Brings the items in line with the provider as it is now.
    void CheckItems();

    /// `onInitItem` is set.
    virtual bool ShowsRecords() const = 0;
    virtual void OnReclaim(RecyclingItem& item) = 0;
    virtual Ref<RecyclingItem> AttachItem(SceneObject& copy) = 0;
    /// Listens to the provider in use.
    virtual void Subscribe();
    void Hear(const char* type, const EventListener::Delegate& handler);
    virtual void AfterHandOver(int newCount) = 0;
    virtual void OnProviderApplied() {}
    virtual void SyncCount(int count) = 0;
    virtual void RecomputeWindow() = 0;

    void OnItemAdd(const Ref<IEvent>& event);
    void OnItemRemove(const Ref<IEvent>& event);
    static int IndexOf(const Ref<IEvent>& event);

    /// A snapshot, for walks that call out.
    std::vector<Ref<RecyclingItem>> LiveItems() const { return _listItem; }

    Ref<SceneObject> _template;
    Ref<Engine::UiRect> _content;
    Ref<DataProvider> _dataProvider;
    Ref<DataProvider> _newDataProvider;
    int _dataCount = 0;
    int _curScrollPerLineIndex = -1;
    std::vector<Ref<RecyclingItem>> _listItem;
    std::deque<Ref<RecyclingItem>> _unUseItem;

private:
    static Routine ShowItems(Weak<RecyclingList> list, int first, int end);

    void Unsubscribe();

    Ref<SceneObject> _itemPrefab;
    bool _mustCheck = false;
    std::pair<int, int> _window;
    std::vector<std::pair<const char*, EventListener::Delegate>> _handlers;
};

}  // namespace Tovarin::Qor::UI
