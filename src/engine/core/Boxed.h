#pragma once

#include <concepts>
#include <string>

#include "engine/core/Enumeration.h"
#include "engine/core/Object.h"

namespace Engine {

/// A plain value (a colour, an enumeration, a delegate) as an object, so that a `Value` can carry it.
template <class T>
class Boxed final : public Object {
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
