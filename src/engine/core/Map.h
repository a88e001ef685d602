#pragma once

#include <span>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/KeyList.h"
#include "engine/core/Object.h"

namespace Engine {

/// Values under text keys, in the order the keys were added: the map that records hold and scripts change in place.
template <class T>
class Map final : public Object {
public:
    std::size_t Count() const { return _keys->Count(); }
    bool Contains(std::string_view key) const { return _keys->Find(key).has_value(); }

    /// Null when the key is absent. Valid until the map changes.
    const T* Find(std::string_view key) const {
        const auto place = _keys->Find(key);
        return place ? &_values[*place] : nullptr;
    }

    /// The default of `T` when the key is absent.
    T Get(std::string_view key) const {
        const T* value = Find(key);
        return value ? *value : T();
    }

    /// A key that is there already keeps its place.
    void Set(std::string key, T value) {
        if (const auto place = _keys->Find(key)) return std::swap(_values[*place], value);
        OwnKeys().Add(std::move(key));
        _values.push_back(std::move(value));
    }

    /// False when the key is absent.
    bool Remove(std::string_view key) {
        const auto place = _keys->Find(key);
        if (!place) return false;
        [[maybe_unused]] const T removed = std::exchange(_values[*place], T());  // Freed once the map is whole again.
        OwnKeys().Remove(*place);
        if (Count() * 2 < _values.size()) CloseGaps();
        return true;
    }

    void Clear() {
        _keys = KeyList::Empty();
        std::exchange(_values, {});
    }

    /// Copies, so that a walk over them may change the map.
    std::vector<std::string> GetKeys() const { return _keys->ToVector(); }

    std::vector<T> GetValues() const {
        std::vector<T> values;
        ForEach([&](const std::string&, const T& value) { values.push_back(value); });
        return values;
    }

    /// Calls `visit(key, value)` in order. The visitor must not change the map.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t place = 0; place < _values.size(); ++place)
            if (const auto& key = _keys->At(place)) visit(*key, _values[place]);
    }

    /// Takes the keys of `model` and moves `values` in, one for each of its keys, from which none may have been
    /// removed. The two maps share the keys until either changes them, so the rows of a sheet hold their column names
    /// once.
    void AssignLike(const Map& model, std::span<T> values) {
        if (values.size() != model.Count() || values.size() != model._values.size())
            throw Error("the values do not match the keys");
        _keys = model._keys;
        _values.assign(std::move_iterator(values.begin()), std::move_iterator(values.end()));
    }

private:
    KeyList& OwnKeys() {
        if (_keys.use_count() > 1) _keys = std::make_shared<KeyList>(*_keys);
        return *_keys;
    }

    void CloseGaps() {
        const Ref<KeyList> keys = std::exchange(_keys, KeyList::Empty());
        std::vector<T> values = std::exchange(_values, {});
        for (std::size_t place = 0; place < values.size(); ++place)
            if (const auto& key = keys->At(place)) Set(*key, std::move(values[place]));
    }

    Ref<KeyList> _keys = KeyList::Empty();
    std::vector<T> _values;
};

}  // namespace Engine
