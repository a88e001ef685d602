/*
 * Builds the Lua members of a list of T on top of the shared list access. The table in Add maps
 * script names, often with several overloads, to a few private helpers: linear searches end in
 * Forward or Backward, removals in RemoveRange or Select, sorting in SortRange. Size, Rest and
 * UpTo turn the shorter overloads into the full form of start and count. Because predicates,
 * visitors and comparisons may be script functions that change the list, the helpers work on
 * copies or check a place again before using it. A failed linear search gives -1.
 */
#pragma once

#include <algorithm>

#include "bindings/DelegateFactory.h"
#include "bindings/system/Collections.h"
#include "engine/core/Sort.h"

namespace Bindings {

/// The members of a list of `T`. A script's function may change the list under them, so none keeps a place in it across
/// such a call.
template <class T>
class ListMembers {
public:
    static void Add(ClassTable<List<T>> table) {
        // ForEach and AllMatch walk a copy of the items, so a script may add or remove items
        // without disturbing the walk. Clear moves the contents out first, so the list is already
        // empty when the old items are released. AllMatch demands its predicate even for an empty
        // list, whereas Exists and the Find searches ask for it only when there is an item to
        // test.
        AddListAccess(table)
            .Method(
                "Add", [](Self self, T item) { self.push_back(std::move(item)); }, Names("item"))
            .Method(
                "AddAll", [](Self self, const Items& items) { InsertAll(self, Size(self), items); }, Names("items"))
            .Method("ReadOnlyView", [](Self self) { return Make<ListView>(Share(&self)); })
            .Method(
                "BinarySearch",
                [](Self self, Item item, Order order) { return BinarySearch(self, 0, Size(self), item, order); },
                Names("item", "order"), Defaults(nullptr))
            .Method("BinarySearch", BinarySearch, Names("from", "count", "item", "order"))
            .Method("Clear", [](Self self) { std::exchange<Items>(self, {}); })
            .Method(
                "Contains", [](Self self, Item item) { return Forward(self, 0, Size(self), item) >= 0; }, Names("item"))
            .Method(
                "CopyTo", [](Self self, List<Value>& array, int at) { CopyTo(self, 0, array, at, Size(self)); },
                Names("array", "at"), Defaults(0))
            .Method("CopyTo", CopyTo, Names("from", "array", "at", "count"))
            .Method(
                "Exists", [](Self self, Test test) { return Forward(self, 0, Size(self), test) >= 0; }, Names("test"))
            .Method(
                "Find", [](Self self, Test test) { return ItemAt(self, Forward(self, 0, Size(self), test)); },
                Names("test"))
            .Method(
                "FindAll", [](Self self, Test test) { return Make<List<T>>(Select(self, test, true)); }, Names("test"))
            .Method(
                "FindIndex", [](Self self, Test test) { return Forward(self, 0, Size(self), test); }, Names("test"))
            .Method(
                "FindIndex", [](Self self, int from, Test test) { return Forward(self, from, Rest(self, from), test); },
                Names("from", "test"))
            .Method("FindIndex", Forward<Predicate>, Names("from", "count", "test"))
            .Method(
                "FindLast",
                [](Self self, Test test) { return ItemAt(self, Backward(self, Size(self) - 1, Size(self), test)); },
                Names("test"))
            .Method(
                "FindLastIndex", [](Self self, Test test) { return Backward(self, Size(self) - 1, Size(self), test); },
                Names("test"))
            .Method(
                "FindLastIndex",
                [](Self self, int from, Test test) { return Backward(self, from, UpTo(self, from), test); },
                Names("from", "test"))
            .Method("FindLastIndex", Backward<Predicate>, Names("from", "count", "test"))
            .Method(
                "ForEach",
                [](Self self, const SystemAction<Item>& visit) { std::ranges::for_each(Items(self), visit.delegate); },
                Names("visit"))
            .Method(
                "SubRange", [](Self self, int from, int count) { return Make<List<T>>(Slice(self, from, count)); },
                Names("from", "count"))
            .Method(
                "IndexOf", [](Self self, Item item, int from) { return Forward(self, from, Rest(self, from), item); },
                Names("item", "from"), Defaults(0))
            .Method(
                "IndexOf", [](Self self, Item item, int from, int count) { return Forward(self, from, count, item); },
                Names("item", "from", "count"))
            .Method(
                "Insert", [](Self self, int index, Item item) { InsertAll(self, index, {item}); },
                Names("index", "item"))
            .Method("InsertAll", InsertAll, Names("index", "items"))
            .Method(
                "LastIndexOf", [](Self self, Item item) { return Backward(self, Size(self) - 1, Size(self), item); },
                Names("item"))
            .Method(
                "LastIndexOf",
                [](Self self, Item item, int from) { return Backward(self, from, UpTo(self, from), item); },
                Names("item", "from"))
            .Method(
                "LastIndexOf",
                [](Self self, Item item, int from, int count) { return Backward(self, from, count, item); },
                Names("item", "from", "count"))
            .Method("Remove", Remove, Names("item"))
            .Method("RemoveAll", RemoveAll, Names("test"))
            .Method(
                "RemoveAt", [](Self self, int index) { RemoveRange(self, index, 1); }, Names("index"))
            .Method("RemoveRange", RemoveRange, Names("from", "count"))
            .Method("Reverse", [](Self self) { std::ranges::reverse(self); })
            .Method(
                "Reverse", [](Self self, int from, int count) { std::ranges::reverse(Range(self, from, count)); },
                Names("from", "count"))
            .Method(
                "Sort", [](Self self, Order order) { SortRange(self, 0, Size(self), order); }, Names("order"),
                Defaults(nullptr))
            .Method("Sort", SortRange, Names("from", "count", "order"))
            .Method("ToArray", [](Self self) { return Items(self); })
            .Method("TrimCapacity", [](Self self) { self.shrink_to_fit(); })
            .Method(
                "AllMatch", [](Self self, Test test) { return std::ranges::all_of(Items(self), Required(test)); },
                Names("test"))
            .Constructor(WithCapacity, Names("capacity"), Defaults(0))
            .Constructor(New<Items>(), Names("items"))
            .Property(
                "Capacity", [](Self self) { return self.capacity(); }, SetCapacity);
    }

private:
    using Self = List<T>&;
    using Item = const T&;
    using Items = std::vector<T>;
    using Predicate = SystemPredicate<Item>;
    using Test = const Predicate&;
    using Order = const Delegate<int(Item, Item)>&;

    static int Size(Self self) { return static_cast<int>(self.size()); }
    // The number of items from `from` to the end. `from` may equal the size, which leaves 0.
    static int Rest(Self self, int from) { return Size(self) - static_cast<int>(RequireIndex(from, self.size() + 1)); }
    // The number of items from the start through `last`, which must be an existing place: last 4
    // gives 5.
    static int UpTo(Self self, int last) { return static_cast<int>(RequireIndex(last, self.size())) + 1; }

    // A view into the list itself, so it must not be used after a change of the list's size.
    static std::span<T> Range(Self self, int from, int count) {
        RequireRange(from, count, self.size());
        return std::span<T>(self).subspan(from, count);
    }

    static Items Slice(Self self, int from, int count) {
        const std::span<T> range = Range(self, from, count);
        return {range.begin(), range.end()};
    }

    // Maps the searches' -1 to no value, so Find gives nothing when there is no match. Returns a
    // copy, and checks the index against the present size because the predicate may have shrunk
    // the list.
    static std::optional<T> ItemAt(Self self, int index) {
        return index < 0 ? std::nullopt : std::optional(self[RequireIndex(index, self.size())]);
    }

    static const typename Predicate::Plain& Required(Test test) {
        if (!test) ThrowMissing("the predicate");
        return test;
    }

    static bool Matches(Self self, int index, Item wanted) { return self[index] == wanted; }
    // The predicate gets a copy of the item, since a reference into the list would dangle if the
    // script made the list reallocate. If the list has shrunk to `index` items or fewer, this
    // throws.
    static bool Matches(Self self, int index, Test test) { return Required(test)(*ItemAt(self, index)); }

    /// The place of the first match, or -1.
    template <class Wanted>
    static int Forward(Self self, int from, int count, const Wanted& wanted) {
        RequireRange(from, count, self.size());
        for (int index = from; index < from + count; ++index)
            if (Matches(self, index, wanted)) return index;
        return -1;
    }

    // The place of the last match at or before `from`, or -1. It looks at `count` places
    // downwards: from 4 with count 3 visits 4, 3 and 2.
    template <class Wanted>
    static int Backward(Self self, int from, int count, const Wanted& wanted) {
        // A count of 0 skips the check, because the overloads without a start pass -1 and 0 for an
        // empty list, and -1 is no place that UpTo accepts.
        if (count != 0) RequireRange(0, count, UpTo(self, from));
        for (int step = 0; step < count; ++step)
            if (Matches(self, from - step, wanted)) return from - step;
        return -1;
    }

    // A copy of the items for which the test gives `answer`: true for FindAll, false for what
    // RemoveAll keeps. The test runs on the copy, so changes that it makes to the list do not
    // disturb the selection.
    static Items Select(Self self, Test test, bool answer) {
        Items items = self;
        std::erase_if(items, [&](Item item) { return Required(test)(item) != answer; });
        return items;
    }

    /// Only texts have an order of their own.
    static int Compare(Order order, Item a, Item b) {
        // A given order goes first, even for texts; as with the text comparison, a negative result
        // puts a before b.
        if (order) return order(a, b);
        if constexpr (std::is_same_v<T, std::string>) return a.compare(b);
        ThrowMissing("the comparison");
    }

    /// The item's place, or the complement of the place that it would take.
    static int BinarySearch(Self self, int from, int count, Item item, Order order) {
        // The range must already be sorted by the same order, or the halving can miss items.
        RequireRange(from, count, self.size());
        for (int end = from + count; from < end;) {
            const int middle = from + (end - from) / 2;
            const int side = Compare(order, *ItemAt(self, middle), item);
            if (side == 0) return middle;
            side < 0 ? from = middle + 1 : end = middle;
        }
        // The complement keeps place 0 distinct from a match: looking for "b" in "a", "c" tests
        // place 1, then 0, ends with `from` at 1 and returns -2. A script recovers the place as
        // -result - 1.
        return ~from;
    }

    static void SortRange(Self self, int from, int count, Order order) {
        // Sorting a copy means that a comparison that throws or changes the list cannot leave it
        // half sorted.
        Items items = Slice(self, from, count);
        Sort(items, [&](Item a, Item b) { return Compare(order, a, b); });
        // Range checks again, as the comparison may have shrunk the list. Swapping leaves the old
        // items in the copy, so they are released only after the list is complete.
        std::ranges::swap_ranges(items, Range(self, from, count));
    }

    static void CopyTo(Self self, int from, List<Value>& array, int at, int count) {
        // The target must already have room, for nothing here makes it grow. Both ranges are
        // checked before the first item is copied.
        RequireRange(at, count, array.size());
        std::ranges::copy(Range(self, from, count), array.begin() + at);
    }

    static void InsertAll(Self self, int index, const Items& items) {
        // The index may equal the size, which appends.
        self.insert(self.begin() + RequireIndex(index, self.size() + 1), items.begin(), items.end());
    }

    static bool Remove(Self self, Item item) {
        const int index = Forward(self, 0, Size(self), item);
        if (index >= 0) RemoveRange(self, index, 1);
        return index >= 0;
    }

    static int RemoveAll(Self self, Test test) {
        // Taken before the test runs, when the size is still the one that Select copies, so the
        // difference is the number of items rejected.
        const int before = Size(self);
        // The kept items replace the whole list, including whatever the test added to it
        // meanwhile.
        Select(self, test, false).swap(self);
        return before - Size(self);
    }

    static void RemoveRange(Self self, int from, int count) {
        RequireRange(from, count, self.size());
        self.erase(self.begin() + from, self.begin() + from + count);
    }

    static void SetCapacity(Self self, int capacity) {
        if (capacity < Size(self)) throw Error("the capacity cannot be below the count");
        // reserve never lowers a capacity, so the spare room goes first; shrink_to_fit is a
        // request that the library may decline.
        self.shrink_to_fit();
        self.reserve(RequireCapacity(capacity));
    }

    static Ref<List<T>> WithCapacity(int capacity) {
        auto list = Make<List<T>>();
        SetCapacity(*list, capacity);
        return list;
    }
};

}  // namespace Bindings
