#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// The keys of a `Map`: texts at numbered places, each found in constant time. A removed key leaves its place empty.
class KeyList {
public:
    /// The list that every map starts with.
    static const Ref<KeyList>& Empty();

    std::size_t Count() const { return _count; }
    std::optional<std::size_t> Find(std::string_view key) const;
    const std::optional<std::string>& At(std::size_t place) const { return _places[place]; }
    std::vector<std::string> ToVector() const;

    /// At the next place. The key must be new.
    void Add(std::string key);
    void Remove(std::size_t place);

private:
    void Index(std::size_t place);

    std::vector<std::optional<std::string>> _places;

    /// An open hash table of places, counted from 1. A short list has none and is searched from the front.
    std::vector<std::uint32_t> _slots;
    std::size_t _count = 0;
};

}  // namespace Engine
