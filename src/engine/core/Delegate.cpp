/*
 * Manages the callback lists behind delegates. Assign stores null in place of an empty list, so a
 * list that is there has a last callback to read. Append and Remove build a new list instead of
 * editing the shared one, so copies and calls in progress keep theirs.
 */
#include "engine/core/Delegate.h"

#include <algorithm>

#include "engine/core/EngineObject.h"

namespace Engine {
namespace {

constexpr auto SameCallback = [](const auto& a, const auto& b) {
    // Comparing owners instead of locked pointers still tells targets apart after they have been
    // freed.
    return a->function == b->function && !a->target.owner_before(b->target) && !b->target.owner_before(a->target);
};

}  // namespace

void DelegateBase::Callback::Bind(const Ref<Object>& object) {
    isBound = object != nullptr;
    target = object;
    if (!dynamic_cast<const EngineObject*>(object.get())) keptTarget = object;
}

bool DelegateBase::Callback::Enter(Ref<Object>& pin) const {
    if (!isBound || keptTarget) return true;
    pin = target.lock();
    return Alive(pin);
}

Ref<Object> DelegateBase::GetTarget() const {
    return _callbacks ? _callbacks->back()->target.lock() : nullptr;
}

std::size_t DelegateBase::Hash() const {
    constexpr std::size_t Multiplier = 1'000'003;
    if (!_callbacks) return 0;
    std::size_t hash = 0;
    // The target of a callback on an engine object adds nothing, as its keptTarget is null. Such
    // delegates may collide, but equal ones still hash alike.
    for (const auto& callback : *_callbacks)
        hash =
            (hash * Multiplier + callback->function[0]) * Multiplier + std::hash<Ref<Object>>()(callback->keptTarget);
    return hash;
}

void DelegateBase::Assign(Callbacks callbacks) {
    _callbacks = callbacks.empty() ? nullptr : std::make_shared<const Callbacks>(std::move(callbacks));
}

void DelegateBase::Append(const DelegateBase& other) {
    if (!other) return;
    Callbacks joined = _callbacks ? *_callbacks : Callbacks();
    joined.insert(joined.end(), other._callbacks->begin(), other._callbacks->end());
    Assign(std::move(joined));
}

void DelegateBase::Remove(const DelegateBase& other) {
    if (!_callbacks || !other) return;
    Callbacks rest = *_callbacks;
    const Callbacks& removed = *other._callbacks;
    // All of `other` must appear as one run: A B A less A gives A B, while A B C less A C stays
    // unchanged.
    const auto found = std::find_end(rest.begin(), rest.end(), removed.begin(), removed.end(), SameCallback);
    if (found != rest.end()) rest.erase(found, found + std::ssize(removed));
    Assign(std::move(rest));
}

bool DelegateBase::Equals(const DelegateBase& other) const {
    if (!_callbacks || !other) return _callbacks == other._callbacks;
    return std::ranges::equal(*_callbacks, *other._callbacks, SameCallback);
}

}  // namespace Engine
