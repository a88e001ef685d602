#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Type;

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

/// The root of everything that is shared. Objects are made by `Make` and held by `Ref`.
///
/// An interface does not derive from `Object`. It is a polymorphic class that objects inherit virtually, and
/// `Share`, `As`, `Alive` and `Value` all find the object behind it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist now, on all threads together. A run that keeps making them tells a leak by it.
    static std::size_t CountLive();

    const Type& GetType() const;

    /// The type's full name, unless a class knows better.
    virtual std::string ToString() const;

    /// Identity, unless a class knows better.
    virtual bool Equals(const Object& other) const { return this == &other; }

    /// Only an `EngineObject` ever is.
    virtual bool IsDestroyed() const { return false; }

protected:
    /// The second step of construction: unlike a constructor, it may call overrides and `Share(this)`.
    virtual void OnConstructed() {}

private:
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).OnConstructed();
    return object;
}

/// The object as another class or interface; null when it is missing or is none.
template <class To, class From>
Ref<To> As(const Ref<From>& object) {
    return std::dynamic_pointer_cast<To>(object);
}

/// A reference that keeps the object alive; null for null.
template <class T>
Ref<T> Share(T* object) {
    if (!object) return nullptr;
    return Ref<T>(dynamic_cast<const Object&>(*object).shared_from_this(), object);
}

/// The one test for "neither missing nor destroyed".
template <class T>
bool Alive(const T* object) {
    const auto* root = dynamic_cast<const Object*>(object);
    return root && !root->IsDestroyed();
}

template <class T>
bool Alive(const Ref<T>& object) {
    return Alive(object.get());
}

template <class T>
bool Alive(const Weak<T>& object) {
    return Alive(object.lock());
}

[[noreturn]] void ThrowMissing(std::string_view what);

/// The object, for use at once; throws an error that names `what` when it is missing or destroyed.
template <class Pointer>
auto& Require(const Pointer& object, std::string_view what) {
    if (!Alive(object)) ThrowMissing(what);
    return *object;
}

template <class T>
inline constexpr bool IsRef = false;

template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

}  // namespace Engine
