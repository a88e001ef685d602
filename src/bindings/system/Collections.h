#pragma once

#include <functional>

#include "bindings/Unit.h"
#include "engine/script/classes/BaseClasses.h"

// What the bound collections share. Their places count from 0.
namespace Bindings {

/// Throws unless `count` places from `index` on lie below `size`.
void RequireRange(int index, int count, std::size_t size);

/// Throws for room that is negative or beyond reason.
std::size_t RequireCapacity(int capacity);

/// What a generic `for` calls: each time the next values, and none at the end.
class Enumerator final : public Object {
public:
    explicit Enumerator(std::function<Variadic<Value>(std::size_t)> step) : _step(std::move(step)) {}

    Variadic<Value> Next() { return _step(_position++); }

private:
    std::function<Variadic<Value>(std::size_t)> _step;
    std::size_t _position = 0;
};

/// Reads a list of any kind as it is at the moment.
class ListView final : public Object {
public:
    template <class T>
    explicit ListView(const Ref<List<T>>& list)
        : count([list] { return list->size(); }), at([list](std::size_t index) { return Value((*list)[index]); }) {}

    /// `for index, item in list:Items() do`
    Ref<Enumerator> Items() const;

    const std::function<std::size_t()> count;
    const std::function<Value(std::size_t)> at;
};

/// The least that a script needs of a list: brackets, `Count`, `#` and `Items`.
template <class T>
ClassTable<List<T>> AddListAccess(ClassTable<List<T>> table) {
    return table
        .NumberIndexer(
            [](const List<T>& self, int index) { return self[RequireIndex(index, self.size())]; },
            [](List<T>& self, int index, T item) { std::swap(self[RequireIndex(index, self.size())], item); },
            Names("index"))
        .Method("Items", [](List<T>& self) { return Make<ListView>(Share(&self))->Items(); })
        .Function(
            "__len", [](const List<T>& self, Ignored) { return self.size(); }, Names("list", "unused"))
        .Property("Count", [](const List<T>& self) { return self.size(); });
}

}  // namespace Bindings
