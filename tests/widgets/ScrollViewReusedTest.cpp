/*
 * Checks a scrolling list that keeps cells for a window of its records and moves them on to other
 * records as the view scrolls. The fixtures fill a provider, hand the list a cell template and the
 * provider, and step frames, because the list makes its cells a few at a time. Tests then scroll,
 * page or change records and compare the live cells with the provider, by identity of the record
 * and by position. Callbacks log which records were filled and which were given up, which shows
 * whether cells were reused or made anew. Three fixtures cover a vertical grid, the horizontal
 * default and a row with scaled, overlapping cells.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/tweens/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/Hands.h"
#include "support/ListStage.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Testing::Frames, Testing::Hands, Testing::ListStage;
using Layout = ScrollViewReused::Layout;

/// The records that have items, in order.
std::vector<int> LiveIndexesOf(const ScrollViewReused& list) {
    std::vector<int> indexes;
    for (int i = 0; const auto item = list.GetItem(i); ++i) indexes.push_back(item->GetIndex());
    // A reused cell keeps its place in the list while its record changes, so the items come in no
    // fixed order.
    std::ranges::sort(indexes);
    return indexes;
}

/// A grid of four 100 by 50 cells a line in a view of 400 by 300: a window of 7 lines, 28 cells.
struct Grid : testing::Test, ListStage {
    Grid() {
        list->layout = Layout::Vertical;
        list->maxPerLine = 4;
        // Each fill is checked against the provider as it stands at that moment, so a cell filled
        // with a stale record fails even if it is corrected later. The callbacks run while frames
        // are stepped, after the members below have been initialised.
        list->onInitItem = [this](const Ref<SceneObject>&, const Ref<IData>& record, int index) {
            inits.push_back(index);
            EXPECT_EQ(record, provider->Get(index));
        };
        list->onReclaimItem = [this](const Ref<SceneObject>&, const Ref<IData>&, int index) {
            reclaims.push_back(index);
        };
    }

    void Fill(int count) {
        for (int i = 0; i < count; ++i) provider->Add(Record(i));
        list->SetItemPrefab(cell);
        list->SetDataProvider(provider);
        // The window of 28 cells is made two a frame, so it needs about 15 frames, and 20 leave
        // room to spare.
        Frames::Step(20);
    }

    std::vector<int> LiveIndexes() const { return LiveIndexesOf(*list); }

    // The end is not included: Range(0, 28) stands for the records 0 to 27.
    static std::vector<int> Range(int first, int end) {
        std::vector<int> numbers;
        for (int i = first; i < end; ++i) numbers.push_back(i);
        return numbers;
    }

    void ExpectShowsTheProvider() const {
        EXPECT_EQ(list->GetDataCount(), provider->Count());
        for (int i = 0; const auto item = list->GetItem(i); ++i) {
            const int index = item->GetIndex();
            EXPECT_EQ(item->itemData, provider->Get(index)) << index;
            EXPECT_THAT(Vector3(item->GetTransform().GetLocalPosition()),
                        Testing::Near(list->GetLocalPositionByIndex(index)));
        }
    }

    int ContentChildren() const { return content->GetSceneObject().GetChildCount(); }

    const Ref<ScrollViewReused> list = AddList<ScrollViewReused>();
    const Ref<DataProvider> provider = Make<DataProvider>();
    std::vector<int> inits, reclaims;
};

TEST_F(Grid, FillsItsWindowAFewAFrameAndReusesTheCellsThatScrollOut) {
    for (int i = 0; i < 100; ++i) provider->Add(Record(i));
    list->SetItemPrefab(cell);
    list->SetDataProvider(provider);
    Frames::Step(2);
    // The first frame makes no cells and each later one makes two, hence 2 after two frames and 4
    // after three.
    EXPECT_EQ(LiveIndexes(), Range(0, 2));
    Frames::Step();
    EXPECT_EQ(LiveIndexes(), Range(0, 4));
    Frames::Step(20);
    EXPECT_EQ(LiveIndexes(), Range(0, 28));
    // With four a line, record 13 is the second of the fourth line: x is 1 * 100 and y is -3 * 50.
    EXPECT_THAT(list->GetLocalPositionByIndex(13), Testing::Near(Vector3(100, -150, 0)));
    ExpectShowsTheProvider();

    inits.clear();
    // 500 is ten lines of 50, so the first line in view starts with record 40, and the window of
    // 28 ends with 67.
    content->SetAnchoredPosition({0, 500});
    Frames::Step(20);
    EXPECT_EQ(LiveIndexes(), Range(40, 68));
    std::vector<int> reversed = Range(0, 28);
    std::ranges::reverse(reversed);
    // The old cells are given up from the last record to the first.
    EXPECT_EQ(reclaims, reversed);
    // Scrolling filled 28 cells without adding a child to the content, so the old cells were used
    // again.
    EXPECT_EQ(ContentChildren(), 28);
    EXPECT_EQ(inits.size(), 28u);
    ExpectShowsTheProvider();
    // 100 records at four a line are 25 lines.
    EXPECT_THAT(content->GetSizeDelta(), Testing::Near(Vector2(0, 25 * 50)));
}

TEST_F(Grid, ShapesItsWindowWithinItsBounds) {
    struct Case {
        int maxPerLine, minLineCount, maxLineCount;
        float cellHeight, viewWidth;
        int window, perLine;
    };
    // The view height of 300 takes 6 lines of 50, plus one spare. So no setting gives 7 lines of
    // one cell, and 30 a line is cut to 20, making 7 * 20 = 140. A minimum of 8 lines gives 32
    // cells, and a maximum of 3 gives 12. Cells 1 high would need 301 lines, but the window stops
    // at 200 lines, 800 cells.
    for (const Case& test :
         {Case{0, 0, 0, 50, 400, 7, 1}, Case{30, 0, 0, 50, 3000, 140, 20}, Case{4, 8, 0, 50, 400, 32, 4},
          Case{4, 0, 3, 50, 400, 12, 4}, Case{4, 0, 0, 1, 400, 800, 4}}) {
        const ListStage stage(true, {0, 0, test.viewWidth, 300});
        stage.cell->GetComponent<Engine::UiRect>()->SetSizeDelta({100, test.cellHeight});
        const auto grid = stage.AddList<ScrollViewReused>();
        grid->layout = Layout::Vertical;
        grid->maxPerLine = test.maxPerLine;
        grid->minLineCount = test.minLineCount;
        grid->maxLineCount = test.maxLineCount;
        // This lets the largest window, 800 cells, fill within the three frames below. The 1000
        // records are more than any case needs, so it is the window and not the data that sets the
        // count.
        grid->renderSpeed = 1000;
        const auto records = Make<DataProvider>();
        for (int i = 0; i < 1000; ++i) records->Add(Record(i));
        grid->SetItemPrefab(stage.cell);
        grid->SetDataProvider(records);
        Frames::Step(3);
        EXPECT_EQ(stage.content->GetSceneObject().GetChildCount(), test.window) << test.maxPerLine;
        // The first record of the second line stands at x 0, one cell down, which shows how many
        // cells a line really holds.
        EXPECT_THAT(grid->GetLocalPositionByIndex(test.perLine), Testing::Near(Vector3(0, -test.cellHeight, 0)));
    }
}

TEST_F(Grid, SizesItsCellsToFillTheViewWithOneALineWhenAskedForNone) {
    struct Case {
        bool isVertical;
        int maxPerLine;
        Vector2 cell, second;
    };
    // The view is 400 by 300 and a cell of the template 100 by 50.
    for (const auto& [isVertical, maxPerLine, cellSize, second] :
         {Case{true, 4, {100, 50}, {100, 0}}, Case{true, 0, {400, 50}, {0, -50}}, Case{true, -3, {400, 50}, {0, -50}},
          Case{false, 3, {100, 100}, {0, -100}}, Case{false, 0, {100, 300}, {100, 0}}}) {
        const ListStage stage(isVertical);
        const auto grid = stage.AddList<ScrollViewReused>();
        grid->layout = isVertical ? Layout::Vertical : Layout::Horizontal;
        grid->maxPerLine = maxPerLine;
        grid->controlChildSize = true;
        const auto records = Make<DataProvider>();
        for (int i = 0; i < 3; ++i) records->Add(Record(i));
        grid->SetItemPrefab(stage.cell);
        grid->SetDataProvider(records);
        Frames::Step(5);
        // The item is needed below, so the test stops here if it is missing.
        ASSERT_TRUE(grid->GetItemByDataIndex(1)) << maxPerLine;
        const auto item = grid->GetItemByDataIndex(1);
        EXPECT_THAT(Vector3(item->GetTransform().GetLocalPosition()), Testing::Near(Vector3(second, 0)))
            << isVertical << " " << maxPerLine;
        EXPECT_THAT(item->GetComponent<Engine::UiRect>()->GetSizeDelta(), Testing::Near(cellSize))
            << isVertical << " " << maxPerLine;
    }
}

TEST_F(Grid, KeepsEveryRecordThroughAnInsertionBeforeTheEnd) {
    Fill(100);
    const auto inserted = Record(1000);
    provider->Insert(1, inserted);
    Frames::Step(3);
    EXPECT_EQ(list->GetItemByDataIndex(1)->itemData, inserted);
    // The window stays at 28 records, so the record pushed on to index 28 no longer has a cell.
    EXPECT_EQ(LiveIndexes(), Range(0, 28));
    ExpectShowsTheProvider();
    // The 101st record opens a 26th line.
    EXPECT_THAT(content->GetSizeDelta(), Testing::Near(Vector2(0, 26 * 50)));
}

TEST_F(Grid, PoolsTheCellOfARemovedRecordOrDestroysItWhenEveryRecordHadOne) {
    Fill(100);
    reclaims.clear();
    provider->RemoveAt(0);
    Frames::Step(3);
    EXPECT_EQ(ContentChildren(), 28);
    // The cell goes on to another record without a call of onReclaimItem.
    EXPECT_THAT(reclaims, testing::IsEmpty());
    ExpectShowsTheProvider();

    // Five records are left, fewer than the window holds, so each has a cell and none waits for
    // the one that is freed next.
    for (int i = provider->Count() - 1; i >= 5; --i) provider->RemoveAt(i);
    Frames::Step(3);
    const Ref<SceneObject> third = Share(&list->GetItemByDataIndex(2)->GetSceneObject());
    provider->RemoveAt(2);
    Frames::Step(3);
    // The reference is still held, so this asks whether the object was destroyed, not whether its
    // memory is gone.
    EXPECT_FALSE(Alive(third));
    EXPECT_EQ(LiveIndexes(), Range(0, 4));
    ExpectShowsTheProvider();
}

TEST_F(Grid, CopiesASecondProviderIntoItsFirst) {
    std::string heard;
    list->AddListener(ScrollViewReused::Events::OnInitData, [&](const Ref<IEvent>&) { heard += "init "; });
    for (int i = 0; i < 10; ++i) provider->Add(Record(i));
    // The listener is added after the first ten records, so that it would hear just those the list
    // adds itself.
    provider->AddListener(DataProvider::Events::OnItemAdd, [&](const Ref<IEvent>&) { heard += "script "; });
    Fill(0);
    const auto second = Make<DataProvider>();
    for (int i = 0; i < 40; ++i) second->Add(Record(100 + i));
    list->SetDataProvider(second);
    Frames::Step(20);
    // The two SetDataProvider calls give two inits. No "script" among them means that the 40
    // records arrive without the first provider announcing additions.
    EXPECT_EQ(heard, "init init ");
    EXPECT_EQ(list->GetDataProvider(), provider);
    // The ten old records are replaced, as appending would give 50.
    EXPECT_EQ(provider->Count(), 40);
    EXPECT_EQ(provider->Get(39), second->Get(39));
    EXPECT_EQ(LiveIndexes(), Range(0, 28));
    ExpectShowsTheProvider();
}

TEST_F(Grid, ForgetsItsProviderOnceDestroyed) {
    const Testing::LogCapture log;
    Fill(3);
    list->Destroy();
    Frames::Step();
    // The provider outlives the list, and these changes would reach a listener that the list had
    // left behind.
    provider->Add(Record(9));
    provider->RemoveAt(0);
    Frames::Step(3);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(list->GetItem(0), nullptr);
}

TEST_F(Grid, TakesOddSettingsWithoutFault) {
    list->renderSpeed = 0;
    for (int i = 0; i < 10; ++i) provider->Add(Record(i));
    list->SetItemPrefab(cell);
    list->SetDataProvider(provider);
    Frames::Step(3);
    // A speed of 0 still makes one cell a frame: 2 after three frames, where the default has made
    // 4.
    EXPECT_EQ(LiveIndexes(), Range(0, 2));

    // Ten records fit: there is nowhere to scroll to.
    list->ScrollTo(9);
    // The ten records take 3 lines, 150 of the view's 300, so no tween is started.
    EXPECT_THAT(Engine::Tweens::GetAll(*view), testing::IsEmpty());

    cell->GetComponent<Engine::UiRect>()->SetSizeDelta({0, 0});
    // The list has to be set up again to take the new size of the template.
    list->Initialize();
    content->SetAnchoredPosition({0, 40});
    Frames::Step(20);
    // With cells of no size the window shrinks to a single record, and the position must still be
    // a finite number.
    EXPECT_EQ(LiveIndexes(), Range(0, 1));
    for (int i = 0; const auto item = list->GetItem(i); ++i)
        EXPECT_TRUE(std::isfinite(item->GetTransform().GetLocalPosition().y));
}

TEST_F(Grid, PagesAndScrollsToARecordFromItsButtons) {
    const auto AddButton = [this](float x) {
        auto button = Add<Engine::UiImage>({x, 400, 50, 50})->GetSceneObject().AddComponent<ButtonEx>();
        return button;
    };
    list->backwardButton = AddButton(0);
    list->forwardButton = AddButton(100);
    Fill(100);
    content->SetAnchoredPosition({0, 150});
    // One frame lets the list take notice of the new position before a button is tapped.
    Frames::Step();

    Hands::Tap(list->forwardButton->GetSceneObject());
    Frames::RunFor(1);
    // A page is one line here: 150 goes to 200, and back again below.
    EXPECT_THAT(content->GetAnchoredPosition(), Testing::Near(Vector2(0, 200)));
    Hands::Tap(list->backwardButton->GetSceneObject());
    Frames::RunFor(1);
    EXPECT_THAT(content->GetAnchoredPosition(), Testing::Near(Vector2(0, 150)));

    // An index before the first record scrolls to the start, where there is nothing to page back
    // to.
    list->ScrollTo(-5);
    Frames::RunFor(1);
    EXPECT_FALSE(list->backwardButton->IsInteractableSelf());
    EXPECT_TRUE(list->forwardButton->IsInteractableSelf());
    list->ScrollTo(500);
    Frames::RunFor(1);
    // The content is 25 * 50 = 1250 tall and the view 300, so scrolling ends at 950 however large
    // the index.
    EXPECT_THAT(content->GetAnchoredPosition(), Testing::Near(Vector2(0, 950)));
    EXPECT_FALSE(list->forwardButton->IsInteractableSelf());
}

TEST_F(Grid, FillsAgainOnlyTheCellOfARecordThatChangesItself) {
    Fill(100);
    inits.clear();
    provider->Get(5)->Set("n", 500);
    Frames::Step(2);
    // A change within a record fills its cell again and leaves the other 27 alone.
    EXPECT_THAT(inits, testing::ElementsAre(5));
    ExpectShowsTheProvider();

    // A record that has left the provider is no cell's.
    const Ref<Data> removed = provider->Get(7);
    provider->RemoveAt(7);
    Frames::Step(3);
    // Cleared once the removal has settled, so that fills caused by it are not counted.
    inits.clear();
    removed->Set("n", 700);
    Frames::Step(2);
    EXPECT_THAT(inits, testing::IsEmpty());
}

/// The defaults: a single row of 100 by 50 cells in a view of 400 by 300 that scrolls sideways, with paging buttons
/// above it. Twenty records make the content 2000 wide, 1600 of which lie beyond the view.
struct Row : testing::Test, ListStage {
    Row() : ListStage(false) {
        list->backwardButton = AddButton(0);
        list->forwardButton = AddButton(100);
        for (int i = 0; i < 20; ++i) provider->Add(Record(i));
        list->SetItemPrefab(cell);
        list->SetDataProvider(provider);
        Frames::Step(20);
    }

    Ref<ButtonEx> AddButton(float x) const {
        return Add<Engine::UiImage>({x, 400, 50, 50})->GetSceneObject().AddComponent<ButtonEx>();
    }

    std::vector<int> LiveIndexes() const { return LiveIndexesOf(*list); }

    // The content moves left as the row scrolls on, so this is 0 at the start and negative after
    // it.
    float Scrolled() const { return content->GetAnchoredPosition().x; }

    const Ref<ScrollViewReused> list = AddList<ScrollViewReused>();
    const Ref<DataProvider> provider = Make<DataProvider>();
};

TEST_F(Row, LaysOutColumnsFromTheLeftAndKeepsAWindowFromTheColumnAtTheLeftEdge) {
    EXPECT_EQ(list->layout, Layout::Horizontal);
    EXPECT_THAT(list->GetLocalPositionByIndex(3), Testing::Near(Vector3(300, 0, 0)));
    EXPECT_THAT(content->GetSizeDelta(), Testing::Near(Vector2(2000, 0)));
    // The view takes 4 columns of 100, plus one spare.
    EXPECT_THAT(LiveIndexes(), testing::ElementsAre(0, 1, 2, 3, 4));

    // Half of the third column is out of view.
    content->SetAnchoredPosition({-250, 0});
    Frames::Step(5);
    // At 250 the left edge lies within the column from 200 to 300, so the window starts with
    // record 2, which is still half visible.
    EXPECT_THAT(LiveIndexes(), testing::ElementsAre(2, 3, 4, 5, 6));
    for (int i = 0; const auto item = list->GetItem(i); ++i)
        EXPECT_THAT(Vector3(item->GetTransform().GetLocalPosition()),
                    Testing::Near(Vector3(100.0f * static_cast<float>(item->GetIndex()), 0, 0)));
}

TEST_F(Row, ScrollsSidewaysToARecordAndByItsButtons) {
    list->ScrollTo(8);
    Frames::RunFor(1);
    EXPECT_NEAR(Scrolled(), -800, 1e-2);
    EXPECT_THAT(LiveIndexes(), testing::ElementsAre(8, 9, 10, 11, 12));

    // From between two columns a page goes on from the nearer, a half to the even one.
    content->SetAnchoredPosition({-250, 0});
    Frames::Step();
    Hands::Tap(list->forwardButton->GetSceneObject());
    Frames::RunFor(1);
    // 250 / 100 is 2.5, which rounds to the even 2, and one column on is 300. Rounding up to 3
    // would end at 400.
    EXPECT_NEAR(Scrolled(), -300, 1e-2);
    Hands::Tap(list->backwardButton->GetSceneObject());
    Frames::RunFor(1);
    EXPECT_NEAR(Scrolled(), -200, 1e-2);
    list->Scroll(3);
    Frames::RunFor(1);
    // Scroll moves by a number of columns from the current one: 2 + 3 = 5.
    EXPECT_NEAR(Scrolled(), -500, 1e-2);

    list->ScrollTo(-5);
    Frames::RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 1e-2);
    EXPECT_FALSE(list->backwardButton->IsInteractableSelf());
    EXPECT_TRUE(list->forwardButton->IsInteractableSelf());
    list->ScrollTo(500);
    Frames::RunFor(1);
    EXPECT_NEAR(Scrolled(), -1600, 1e-2);
    EXPECT_TRUE(list->backwardButton->IsInteractableSelf());
    EXPECT_FALSE(list->forwardButton->IsInteractableSelf());
}

/// A row of twenty records in cells that overlap by 20, scaled and faded by their distance from the middle of the view,
/// and drawn in the order of their sizes.
struct GridCarousel : testing::Test, ListStage {
    GridCarousel() : ListStage(false) {
        // The template gets its group before the list takes it as the prefab, so that the cells
        // made from it have an alpha to fade.
        cell->AddComponent<Engine::CanvasGroup>();
        list->enableScale = true;
        list->minScale = 0.5f;
        list->minAlpha = 0.2f;
        list->updateSiblingIndex = true;
        list->childWidthSpace = -20;
        for (int i = 0; i < 20; ++i) provider->Add(Record(i));
        list->SetItemPrefab(cell);
        list->SetDataProvider(provider);
        Frames::Step(20);
    }

    const Ref<ScrollViewReused> list = AddList<ScrollViewReused>();
    const Ref<DataProvider> provider = Make<DataProvider>();
};

TEST_F(GridCarousel, ScalesAndFadesByDistanceAndDrawsTheLargerOnTop) {
    // Cells stand 80 apart; the middle of the view is at 200.
    const auto scaleOf = [&](int index) { return list->GetItemByDataIndex(index)->GetTransform().GetLocalScale().x; };
    // The ratio is 1 - distance / 200, with cell positions at 0, 80 and 160: 0, 0.4 and 0.8. The
    // scale runs from 0.5 to 1 with it, which gives 0.5, 0.7 and 0.9.
    EXPECT_NEAR(scaleOf(0), 0.5f, 1e-4);
    EXPECT_NEAR(scaleOf(1), 0.7f, 1e-4);
    EXPECT_NEAR(scaleOf(2), 0.9f, 1e-4);
    const auto group = list->GetItemByDataIndex(1)->GetComponent<Engine::CanvasGroup>();
    // The alpha runs from 0.2 to 1 with the same ratio, 0.4 for this cell, and comes to 0.52.
    EXPECT_NEAR(group->GetAlpha(), 0.2f + 0.4f * 0.8f, 1e-4);

    // Now the fifth cell is nearest the middle, and drawn after every other.
    content->SetAnchoredPosition({-100, 0});
    Frames::Step(2);
    const int fifth = list->GetItemByDataIndex(4)->GetSceneObject().GetSiblingIndex();
    for (int i = 0; const auto item = list->GetItem(i); ++i)
        if (item->GetIndex() != 4) {
            EXPECT_LT(item->GetSceneObject().GetSiblingIndex(), fifth) << item->GetIndex();
        }

    list->scalePivot = 0.2f;
    Frames::Step();
    // The pivot moves the point of full size to 0.2 * 400 = 80. The third cell stands at 160 - 100
    // = 60, and its distance of 20 is measured against the longer way to an edge, 320: 1 - 20 /
    // 320 = 0.9375.
    EXPECT_NEAR(list->GetItemByDataIndex(2)->scaleRatio, 0.9375f, 1e-4);
}

TEST_F(GridCarousel, DrawsTheLargerOnTopOnceAJumpOfTheViewHasSettled) {
    const auto expectLargerOnTop = [&](const char* jump) {
        std::vector<Ref<ScrollViewReused::ScrollViewItem>> items;
        for (int i = 0; const auto item = list->GetItem(i); ++i) items.push_back(item);
        // Without items the loops below would pass without checking anything.
        ASSERT_FALSE(items.empty());
        for (const auto& lower : items)
            for (const auto& upper : items)
                if (lower->scaleRatio < upper->scaleRatio - 1e-4f) {
                    EXPECT_LT(lower->GetSceneObject().GetSiblingIndex(), upper->GetSceneObject().GetSiblingIndex())
                        << jump << ": " << lower->GetIndex() << " below " << upper->GetIndex();
                }
    };

    // The last step of a fling moves the view after the items have taken their scales for the frame.
    view->hasInertia = true;
    view->velocity = {-1e6f, 0};
    Frames::Step(10);
    expectLargerOnTop("fling");

    // So does a position set by a delayed call, whether it brings other records into view or, moving the view by less
    // than a cell, only changes their sizes.
    for (const float position : {0.4f, 0.45f}) {
        list->CallAfter(0, {list.get(), [this, position] { list->SetPosition({position, 0}); }});
        Frames::Step(10);
        expectLargerOnTop("set position");
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
