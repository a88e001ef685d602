/*
 * Builds the Lua members of a map from texts to T, and the Pair that represents one entry. Bracket
 * reads go through Get, which throws for an absent key, while bracket writes go straight to the
 * map's Set; Add refuses a key that exists. Items first has PairsOf gather the entries into pairs
 * and then hands them out one at a time.
 */
#pragma once

#include <algorithm>

#include "bindings/system/Collections.h"
#include "engine/core/Map.h"

namespace Bindings {

/// One entry of a map, as `for pair in map:Items() do` gives it.
struct Pair {
    std::string ToString() const { return fmt::format("[{}, {}]", key, value.ToString()); }
    // Memberwise, so two pairs are equal when both key and value are.
    bool operator==(const Pair&) const = default;

    std::string key;
    Value value;
};

/// The members of a map from texts to `T`.
template <class T>
class MapMembers {
public:
    using Self = Map<T>&;

    static ClassTable<Map<T>> Add(ClassTable<Map<T>> table) {
        return table.Indexer(Get, &Map<T>::Set, Names("key"))
            .Method("Add", AddNew, Names("key", "value"))
            .Method("Clear", &Map<T>::Clear)
            .Method("ContainsKey", &Map<T>::Contains, Names("key"))
            .Method(
                "ContainsValue",
                [](Self self, const T& value) { return std::ranges::count(self.GetValues(), value) > 0; },
                Names("value"))
            .Method("Remove", &Map<T>::Remove, Names("key"))
            .Method(
                "TryGet",
                [](Self self, std::string_view key, Ignored) { return std::pair(self.Contains(key), self.Get(key)); },
                Names("key", "value"))
            .Method("Items", Items)
            .Property("Count", &Map<T>::Count)
            .Property("Keys", &Map<T>::GetKeys)
            .Property("Values", &Map<T>::GetValues);
    }

    // The pairs come in the order in which ForEach visits the map.
    static std::vector<Pair> PairsOf(const Map<T>& map) {
        std::vector<Pair> pairs;
        map.ForEach([&](const std::string& key, const T& value) { pairs.push_back({key, value}); });
        return pairs;
    }

private:
    static T Get(Self self, std::string_view key) {
        // Scripts that are unsure of a key can ask ContainsKey first.
        if (const T* value = self.Find(key)) return *value;
        throw Error("the map has no key \"{}\"", key);
    }

    static void AddNew(Self self, std::string key, T value) {
        // Checked before the key is moved away; bracket assignment makes no such check here.
        if (self.Contains(key)) throw Error("the map has the key \"{}\" already", key);
        self.Set(std::move(key), std::move(value));
    }

    static Ref<Enumerator> Items(Self self) {
        // The lambda owns a snapshot of the pairs, so a script may add or remove keys during the
        // loop and still be given the entries as they were at its start.
        return Make<Enumerator>([pairs = PairsOf(self)](std::size_t index) {
            return index < pairs.size() ? Variadic<Value>{{Value::Box(pairs[index])}} : Variadic<Value>();
        });
    }
};

}  // namespace Bindings
