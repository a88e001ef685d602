/*
 * Checks a scrolling feed that stacks items of differing sizes from the newest record, which is
 * the last in the provider, towards the oldest. Items take their size from their record when they
 * are filled, and the feed derives from it a slot for each record and the length of the content.
 * The tests change the provider or the scroll position, step frames until the feed has settled,
 * and compare slots, live items and records. One fixture covers the vertical feed and another the
 * horizontal default.
 */
#include <gmock/gmock.h>

#include "support/ListStage.h"
#include "support/Near.h"

namespace Tovarin::Qor::UI {
namespace {

using Testing::Frames, Testing::ListStage;

/// A vertical feed whose items are as tall as their record's "h", the newest at the bottom of the content.
struct Feed : testing::Test, ListStage {
    // Content and cells are anchored and pivoted at the lower left corner, so a slot's y is the
    // distance of the item's lower edge from the bottom of the content and grows upwards.
    Feed() {
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({1, 0});
        content->SetPivot({0, 0});
        const auto cellRect = cell->GetComponent<UiRect>();
        cellRect->SetAnchorMin({0, 0});
        cellRect->SetAnchorMax({0, 0});
        cellRect->SetPivot({0, 0});
        feed->layout = ScrollViewFlow::Layout::Vertical;
        feed->onInitItem = [](const Ref<SceneObject>& object, const Ref<IData>& record, int) {
            UiRect::Of(object.get())->SetSizeDelta({100, As<Data>(record)->GetFloat("h")});
        };
    }

    void Start(std::initializer_list<float> heights) {
        for (const float height : heights) provider->Add(Sized(height));
        feed->SetItemPrefab(cell);
        feed->SetDataProvider(provider);
        Frames::Step(20);
    }

    static Ref<Data> Sized(float height) { return Data::Of({{"h", height}}); }

    // Slots are listed by record index, oldest first, so in a settled feed the numbers fall to 0
    // at the newest.
    std::vector<float> Slots() const {
        std::vector<float> places;
        places.reserve(static_cast<std::size_t>(provider->Count()));
        for (int i = 0; i < provider->Count(); ++i) places.push_back(feed->GetItemPosition(i).y);
        return places;
    }

    float PlaceOf(int index) const { return feed->GetItemByDataIndex(index)->GetTransform().GetLocalPosition().y; }

    // The walk ends at the first null item, so it covers the live items and not records without
    // one. Records are compared by identity.
    void ExpectItemsAtTheirSlotsWithTheirRecords() const {
        for (int i = 0; const auto item = feed->GetItem(i); ++i) {
            EXPECT_EQ(item->itemData, provider->Get(item->GetIndex()));
            EXPECT_FLOAT_EQ(PlaceOf(item->GetIndex()), feed->GetItemPosition(item->GetIndex()).y);
        }
    }

    const Ref<ScrollViewFlow> feed = AddList<ScrollViewFlow>();
    const Ref<DataProvider> provider = Make<DataProvider>();
};

TEST_F(Feed, StacksMeasuredItemsUpFromTheNewestWhichSlidesIn) {
    for (const float height : {40.0f, 60.0f}) provider->Add(Sized(height));
    feed->SetItemPrefab(cell);
    feed->SetDataProvider(provider);
    Frames::Step(20);
    provider->Add(Sized(30));
    float lowest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames::Step();
        // The item may not exist in the first frames, hence the check before its place is read.
        if (feed->GetItemByDataIndex(2)) lowest = std::min(lowest, PlaceOf(2));
    }
    // The newest, 30 tall, lies at 0, the one of 60 on top of it at 30, and the one of 40 at 30 +
    // 60 = 90. The content is 130 tall.
    EXPECT_THAT(Slots(), testing::ElementsAre(90, 30, 0));
    EXPECT_FLOAT_EQ(content->GetSize().y, 130);
    // The new item has to start more than 20 below the bottom, not appear in its slot.
    EXPECT_LT(lowest, -20);
    ExpectItemsAtTheirSlotsWithTheirRecords();
}

TEST_F(Feed, PutsASingleItemInPlaceAtOnce) {
    Start({});
    provider->Add(Sized(30));
    for (int i = 0; i < 20; ++i) {
        Frames::Step();
        if (feed->GetItemByDataIndex(0)) {
            // Checked in each frame, since an item that slid in would end at 0 as well.
            EXPECT_GE(PlaceOf(0), 0);
        }
    }
    EXPECT_FLOAT_EQ(PlaceOf(0), 0);
}

TEST_F(Feed, TakesQueuedRecordsOneAFrame) {
    // Without a provider set, the feed makes one, and the second call must return the same one.
    const Ref<DataProvider> made = feed->GetDataProvider();
    EXPECT_EQ(feed->GetDataProvider(), made);
    feed->SetItemPrefab(cell);
    for (int i = 0; i < 5; ++i) feed->EnqueueData(Sized(10));
    Frames::Step(2);
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        counts.push_back(made->Count());
        Frames::Step();
    }
    // One record has been taken after the first two frames, one more follows in each frame, and
    // the sixth sample stays at 5 as the queue has run out.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5, 5));

    const auto written = Make<DataProvider>();
    feed->EnqueueData(Sized(10));
    feed->SetDataProvider(written);
    EXPECT_EQ(feed->GetDataProvider(), made);
    Frames::Step(3);
    // The provider from before stays in place but takes over the contents of the empty one. The
    // record queued just before the change must not turn up either, or the count would be 1.
    EXPECT_EQ(made->Count(), 0);
}

TEST_F(Feed, RestacksWhatIsLeftWhenTheNewestGoes) {
    Start({40, 60, 30});
    provider->RemoveAt(2);
    Frames::Step(20);
    EXPECT_THAT(Slots(), testing::ElementsAre(60, 0));
    EXPECT_FLOAT_EQ(content->GetSize().y, 100);
    ExpectItemsAtTheirSlotsWithTheirRecords();
}

TEST_F(Feed, MovesTheItemsOnPastAnInsertion) {
    Start({40, 60, 30});
    provider->Insert(1, Sized(20));
    Frames::Step(20);
    // The heights are now 40, 20, 60 and 30, so from the newest the slots are 0, 30, 90 and 110,
    // and the content is 150 tall.
    EXPECT_THAT(Slots(), testing::ElementsAre(110, 90, 30, 0));
    EXPECT_FLOAT_EQ(content->GetSize().y, 150);
    ExpectItemsAtTheirSlotsWithTheirRecords();
}

TEST_F(Feed, KeepsShowingARecordThatWasReplacedInPlace) {
    Start({40, 60, 30});
    // The old record is kept here for the comparison, as the provider lets go of it in the next
    // line while the item goes on holding it.
    const Ref<Data> shown = provider->Get(1);
    provider->Set(1, Sized(10));
    Frames::Step(20);
    EXPECT_EQ(feed->GetItemByDataIndex(1)->itemData, shown);
}

TEST_F(Feed, StartsFromFreshSlotsWhenInitialisedAgain) {
    Start({40, 60, 30});
    feed->Initialize();
    Frames::Step(20);
    // The records end at index 2, so this asks about a slot beyond them.
    EXPECT_FALSE(feed->GetItemPosition(3).isNew);
    EXPECT_THAT(Slots(), testing::ElementsAre(90, 30, 0));
    EXPECT_FLOAT_EQ(content->GetSize().y, 130);
    ExpectItemsAtTheirSlotsWithTheirRecords();
}

TEST_F(Feed, KeepsAWindowBehindTheItemAtTheLowerEdge) {
    UiRect::Of(&view->GetSceneObject())->SetSizeDelta({400, 100});
    // Unrestricted movement lets the content stay where the test puts it, even at -2000, far past
    // its height of 500.
    view->movement = Engine::ScrollView::Movement::Unrestricted;
    feed->lineCount = 5;
    std::vector<int> reclaimed;
    feed->onReclaimItem = [&](const Ref<SceneObject>&, int index) { reclaimed.push_back(index); };
    const auto live = [this] {
        std::vector<int> indexes;
        for (int i = 0; const auto item = feed->GetItem(i); ++i) indexes.push_back(item->GetIndex());
        // Items are not listed in record order, so the indexes are sorted before they are
        // compared.
        std::ranges::sort(indexes);
        return indexes;
    };
    Start({50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
    EXPECT_THAT(live(), testing::ElementsAre(4, 5, 6, 7, 8, 9));

    // The view's lower edge within the fourth newest item ends the window there.
    content->SetAnchoredPosition({0, -175});
    Frames::Step(3);
    // At 175 the edge cuts the slot from 150 to 200, that of record 6. The window now runs from
    // the next newer record, 7, back to 2, so 9 and 8 give up their items.
    EXPECT_THAT(reclaimed, testing::ElementsAre(9, 8));
    EXPECT_THAT(live(), testing::ElementsAre(2, 3, 4, 5, 6, 7));

    // Past the oldest item the window goes back to the newest end.
    content->SetAnchoredPosition({0, -2000});
    Frames::Step(3);
    EXPECT_THAT(live(), testing::ElementsAre(4, 5, 6, 7, 8, 9));

    // Going from the end keeps the indexes still to be removed valid.
    for (int i = provider->Count() - 1; i >= 0; --i) provider->RemoveAt(i);
    Frames::Step(3);
    EXPECT_EQ(feed->GetItem(0), nullptr);
}

/// The default, horizontal feed: items as wide as their record's "w", the newest at the left of the content.
struct RowFeed : testing::Test, ListStage {
    // The anchors and pivots that Feed sets are left alone here, as this fixture tests the feed
    // with its default layout.
    RowFeed() : ListStage(false) {
        feed->onInitItem = [](const Ref<SceneObject>& object, const Ref<IData>& record, int) {
            UiRect::Of(object.get())->SetSizeDelta({As<Data>(record)->GetFloat("w"), 50});
        };
    }

    static Ref<Data> Sized(float width) { return Data::Of({{"w", width}}); }

    Vector3 PlaceOf(int index) const { return feed->GetItemByDataIndex(index)->GetTransform().GetLocalPosition(); }

    const Ref<ScrollViewFlow> feed = AddList<ScrollViewFlow>();
    const Ref<DataProvider> provider = Make<DataProvider>();
};

TEST_F(RowFeed, StacksMeasuredItemsRightwardsFromTheNewestWhichSlidesInFromTheLeft) {
    EXPECT_EQ(feed->layout, ScrollViewFlow::Layout::Horizontal);
    for (const float width : {40.0f, 60.0f}) provider->Add(Sized(width));
    feed->SetItemPrefab(cell);
    feed->SetDataProvider(provider);
    Frames::Step(20);
    provider->Add(Sized(30));
    float leftmost = 0;
    for (int i = 0; i < 20; ++i) {
        Frames::Step();
        if (feed->GetItemByDataIndex(2)) leftmost = std::min(leftmost, PlaceOf(2).x);
    }
    EXPECT_LT(leftmost, -20);

    std::vector<Vector2> slots;
    for (int i = 0; i < provider->Count(); ++i)
        slots.emplace_back(feed->GetItemPosition(i).x, feed->GetItemPosition(i).y);
    // The widths 40, 60 and 30 stack from the newest: 0, then 30, then 30 + 60 = 90, with 130 in
    // all.
    EXPECT_THAT(slots, testing::ElementsAre(Vector2(90, 0), Vector2(30, 0), Vector2(0, 0)));
    EXPECT_THAT(content->GetSizeDelta(), Testing::Near(Vector2(130, 0)));
    for (int i = 0; i < provider->Count(); ++i)
        EXPECT_THAT(PlaceOf(i), Testing::Near(Vector3(slots[static_cast<std::size_t>(i)], 0))) << i;
}

}  // namespace
}  // namespace Tovarin::Qor::UI
