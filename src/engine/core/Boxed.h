#pragma once

#include <concepts>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Enumeration.h"
#include "engine/core/Object.h"

namespace Engine {

/// Every box of a delegate of this signature, whichever of the delegate types of that signature it holds: a callback
/// that a record carries is read through this, since scripts make it with any of their constructors.
template <class Signature>
class DelegateBox : public Object {
public:
    virtual const Delegate<Signature>& GetDelegate() const = 0;
};

template <class T>
class Boxed;

namespace Boxing {

/// What a box of `T` derives from.
template <class T>
struct Base {
    using Type = Object;
};

template <class Box, class Signature>
class OfDelegate : public DelegateBox<Signature> {
public:
    const Delegate<Signature>& GetDelegate() const final { return static_cast<const Box&>(*this).value; }
};

template <class Signature>
struct Base<Delegate<Signature>> {
    using Type = OfDelegate<Boxed<Delegate<Signature>>, Signature>;
};

template <class Tag, class Signature>
struct Base<TaggedDelegate<Tag, Signature>> {
    using Type = OfDelegate<Boxed<TaggedDelegate<Tag, Signature>>, Signature>;
};

}  // namespace Boxing

/// A plain value (a colour, an enumeration, a delegate) as an object, so that a `Value` can carry it.
template <class T>
class Boxed final : public Boxing::Base<T>::Type {
public:
    explicit Boxed(T value) : value(std::move(value)) {}

    bool Equals(const Object& other) const override {
        if constexpr (std::equality_comparable<T>) {
            const auto* box = dynamic_cast<const Boxed*>(&other);
            return box && box->value == value;
        } else {
            return this == &other;
        }
    }

    std::string ToString() const override {
        if constexpr (NamedEnum<T>) {
            return EnumName(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return Object::ToString();
        }
    }

    T value;
};

}  // namespace Engine
