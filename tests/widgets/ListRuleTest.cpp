#include <gmock/gmock.h>

#include <random>
#include <set>

#include "support/ListStage.h"

namespace Tovarin::Qor::UI {
namespace {

using Testing::Frames, Testing::ListStage;

/// Frames enough for the queue to drain, a window of items to be made two a frame, and a feed to measure and move.
constexpr int SettleFrames = 30;

/// A list, its provider, and what each of its item objects was last given.
template <class List>
struct Subject {
    explicit Subject(const ListStage& stage) : list(stage.AddList<List>()) {
        list->onInitItem = [this](const Ref<SceneObject>& object, const Ref<IData>& record, int) {
            shown[object.get()] = record;
        };
        list->SetItemPrefab(stage.cell);
        Assign(Make<DataProvider>());
    }

    void Assign(const Ref<DataProvider>& provider) {
        list->SetDataProvider(provider);
        assigned = provider;
    }

    /// What scripts change: the provider in use, which a later one is copied into, or else the last assigned.
    DataProvider& Provider() const {
        const Ref<DataProvider> inUse = As<RecyclingList>(list)->GetDataProvider();
        return *(inUse ? inUse : assigned);
    }

    /// The live items, sorted by their data index.
    std::vector<int> LiveIndexes() const {
        std::vector<int> indexes;
        for (int i = 0; const auto item = list->GetItem(i); ++i) indexes.push_back(item->GetIndex());
        std::ranges::sort(indexes);
        return indexes;
    }

    /// Each live item shows, and has been handed, the record at its index, and no two share one.
    void ExpectShowsTheProvider(const std::string& when) const {
        const DataProvider* provider = &Provider();
        EXPECT_EQ(list->GetDataCount(), provider->Count()) << when;
        for (int i = 0; const auto item = list->GetItem(i); ++i) {
            const int index = item->GetIndex();
            EXPECT_EQ(item->itemData, provider->Get(index)) << when << ", index " << index;
            const auto found = shown.find(&item->GetSceneObject());
            EXPECT_TRUE(found != shown.end() && found->second == provider->Get(index)) << when << ", index " << index;
            EXPECT_TRUE(item->GetSceneObject().IsActiveSelf()) << when;
        }
        const std::vector<int> live = LiveIndexes();
        EXPECT_EQ(std::set(live.begin(), live.end()).size(), live.size()) << when;
    }

    const Ref<List> list;
    Ref<DataProvider> assigned;
    std::map<const SceneObject*, Ref<IData>> shown;
};

std::vector<int> Range(int first, int end) {
    std::vector<int> numbers;
    for (int i = first; i < end; ++i) numbers.push_back(i);
    return numbers;
}

/// With the event queue running, random changes to the providers of both lists, and now and then a second provider,
/// a fresh start or a scroll of the grid. After each settle every live item shows the record at its index, and the
/// window is whole.
TEST(RecyclingLists, ShowTheirProvidersAfterAnyMixOfChanges) {
    ListStage::StartQueue();
    const ListStage gridStage, feedStage(true, {450, 0, 300, 300});
    Subject<ScrollViewReused> grid(gridStage);
    grid.list->layout = ScrollViewReused::Layout::Vertical;
    grid.list->maxPerLine = 4;
    Subject<ScrollViewFlow> feed(feedStage);
    feed.list->lineCount = 6;

    std::mt19937 random(20240101);
    const auto below = [&](int bound) { return std::uniform_int_distribution(0, std::max(bound, 1) - 1)(random); };
    int serial = 0;
    const auto change = [&](DataProvider& provider, bool mayReplace) {
        const int count = provider.Count();
        switch (below(mayReplace ? 5 : 4)) {
            case 0:
            case 1: return provider.Add(ListStage::Record(++serial));
            case 2: return provider.Insert(below(count + 1), ListStage::Record(++serial));
            case 3: return provider.RemoveAt(below(count));
            default: return provider.Set(below(count), ListStage::Record(++serial));
        }
    };
    const auto anotherProvider = [&] {
        auto other = Make<DataProvider>();
        for (int i = below(60); i > 0; --i) other->Add(ListStage::Record(++serial));
        return other;
    };

    int operations = 0;
    for (int round = 0; operations < 400; ++round) {
        for (int step = below(3); step >= 0; --step) {
            for (int i = below(4); i >= 0; --i, ++operations) {
                change(grid.Provider(), true);
                change(feed.Provider(), false);
            }
            if (below(12) == 0) grid.Assign(anotherProvider());
            if (below(12) == 0) feed.Assign(anotherProvider());
            if (below(15) == 0) grid.list->Initialize();
            if (below(15) == 0) feed.list->Initialize();
            if (below(4) == 0) gridStage.content->SetAnchoredPosition({0, static_cast<float>(below(2000))});
            Frames::Step(below(3));
        }
        Frames::Step(SettleFrames);
        const std::string when = "round " + std::to_string(round);
        grid.ExpectShowsTheProvider(when);
        feed.ExpectShowsTheProvider(when);

        // The grid's window: 7 lines of 4 from the line at the view's top, within the records.
        const int count = grid.Provider().Count();
        const int line = static_cast<int>(gridStage.content->GetAnchoredPosition().y / 50);
        const int first = std::clamp(4 * line, 0, std::max(0, count - 28));
        ASSERT_EQ(grid.LiveIndexes(), Range(first, std::min(first + 28, count))) << when;

        // The feed's, unscrolled: the newest record and the six before it.
        const int records = feed.Provider().Count();
        ASSERT_EQ(feed.LiveIndexes(), Range(std::max(0, records - 7), records)) << when;
        const auto past = feed.list->GetItemPosition(records);
        EXPECT_TRUE(!past.isNew && past.height == 0) << when << ": a slot past the records";
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
