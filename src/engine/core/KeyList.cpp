/*
 * Keeps keys in the order they were added, each at a place that is not reused: Remove empties it
 * and Add appends a new one. Up to 16 places are searched in turn; beyond that, _slots is a hash
 * table with linear probing that holds place + 1, with 0 for a free slot.
 */
#include "engine/core/KeyList.h"

#include <algorithm>
#include <bit>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

constexpr size_t LongestUnindexed = 16;
constexpr std::hash<std::string_view> HashOf;

}  // namespace

const Ref<KeyList>& KeyList::Empty() {
    struct EmptyList {
        Ref<KeyList> keys = std::make_shared<KeyList>();
    };
    return Lasting<EmptyList>().keys;
}

std::optional<size_t> KeyList::Find(std::string_view key) const {
    if (_slots.empty()) {
        for (size_t place = 0; place < _places.size(); ++place)
            if (_places[place] == key) return place;
        return std::nullopt;
    }
    const size_t mask = _slots.size() - 1;
    // At least half of the slots are free, so the probe is sure to meet a 0 and end.
    for (size_t slot = HashOf(key) & mask; _slots[slot] != 0; slot = (slot + 1) & mask)
        if (_places[_slots[slot] - 1] == key) return _slots[slot] - 1;
    return std::nullopt;
}

std::vector<std::string> KeyList::ToVector() const {
    std::vector<std::string> keys;
    keys.reserve(_count);
    for (const auto& key : _places)
        if (key) keys.push_back(*key);
    return keys;
}

void KeyList::Add(std::string key) {
    _places.emplace_back(std::move(key));
    ++_count;
    if (_places.size() <= LongestUnindexed) return;
    if (_places.size() * 2 <= _slots.size()) return Index(_places.size() - 1);

    // The 17th place gives bit_ceil(34) = 64 slots, enough for 32 places; the 33rd gives 128. The
    // power of two is what makes `& mask` a valid wrap.
    _slots.assign(std::bit_ceil(_places.size() * 2), 0);
    for (size_t place = 0; place < _places.size(); ++place)
        if (_places[place]) Index(place);
}

void KeyList::Remove(size_t place) {
    // The key's slot stays in use, so probes still pass over it to later keys; an empty place
    // equals no key.
    _places[place].reset();
    --_count;
}

void KeyList::Index(size_t place) {
    const size_t mask = _slots.size() - 1;
    size_t slot = HashOf(*_places[place]) & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<std::uint32_t>(place + 1);
}

}  // namespace Engine
