#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Boxed.h"
#include "engine/core/Bytes.h"
#include "engine/core/Delegate.h"
#include "engine/core/Maths.h"
#include "engine/core/Object.h"
#include "engine/core/Teardown.h"
#include "engine/core/Type.h"

namespace Engine {

/// The one "any value". Script tables and functions are objects; delegates, enumerations and other plain values are
/// held in a `Boxed`. A null reference or an empty delegate is none.
class Value {  // NOLINT(bugprone-exception-escape): no kind it holds throws on a move
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Bytes,
                                 Vector2, Vector3, Ref<Object>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : _storage(flag) {}
    Value(std::int32_t number) : _storage(number) {}
    Value(std::int64_t number) : _storage(number) {}
    Value(float number) : _storage(number) {}
    Value(double number) : _storage(number) {}
    Value(std::string text) : _storage(std::move(text)) {}
    Value(std::string_view text) : _storage(std::string(text)) {}
    Value(const char* text) : _storage(std::string(text)) {}
    Value(Bytes bytes) : _storage(std::move(bytes)) {}
    Value(Vector2 vector) : _storage(vector) {}
    Value(Vector3 vector) : _storage(vector) {}

    template <class T>
    Value(const Ref<T>& object) {
        if (object) _storage = Engine::As<Object>(object);
    }

    template <class Signature>
    Value(const Delegate<Signature>& delegate) : Value(delegate ? Box(delegate) : Value()) {}

    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    Value(Enum value) : Value(Box(value)) {}

    Value(const Value&) = default;
    Value(Value&&) noexcept = default;

    /// The value that is replaced goes as a destroyed one does.
    Value& operator=(Value other) noexcept {
        std::swap(_storage, other._storage);
        return *this;
    }

    /// Records, lists and maps nest values in values, as deep as a script likes: an object that a value alone holds
    /// is freed after the value's holder, never inside its destructor, so that letting go of any nesting takes little
    /// stack.
    ~Value() {
        if (auto* object = std::get_if<Ref<Object>>(&_storage)) Teardown::Release(*object);
    }

    template <class T>
    static Value Box(T value) {
        return Make<Boxed<T>>(std::move(value));
    }

    bool IsNone() const { return _storage.index() == 0; }
    const Storage& GetStorage() const { return _storage; }

    /// The value when it is exactly a `T`, boxed or not; otherwise null.
    template <class T>
    const T* If() const {
        if constexpr (IsStored<T>(static_cast<Storage*>(nullptr))) {
            return std::get_if<T>(&_storage);
        } else {
            const Ref<Boxed<T>> box = As<Boxed<T>>();
            return box ? &box->value : nullptr;
        }
    }

    /// The object as that class or interface; null when it is anything else.
    template <class T>
    Ref<T> As() const {
        const auto* object = std::get_if<Ref<Object>>(&_storage);
        return object ? Engine::As<T>(*object) : nullptr;
    }

    /// The value as a parameter of type `T`: any number serves as any other, none as a null reference, an empty
    /// delegate or an empty text, and any delegate of a signature as the plain delegate of it. Throws when it is
    /// something else.
    template <class T>
    T To() const;

    /// Any of the four kinds of number; texts are not read.
    std::optional<double> AsNumber() const;

    /// None is "", flags are "True" and "False", a float has up to 7 significant digits and a double up to 15.
    std::string ToString() const;

    /// The same kind and content; objects compare with `Object::Equals`.
    bool operator==(const Value& other) const;

private:
    template <class T, class... Stored>
    static constexpr bool IsStored(std::variant<Stored...>*) {
        return (std::is_same_v<T, Stored> || ...);
    }

    [[noreturn]] void ThrowNotA(const Type& type) const;

    Storage _storage;
};

template <class T>
T Value::To() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (IsRef<T>) {
        if (T object = As<typename T::element_type>(); object || IsNone()) return object;
    } else {
        if (const T* exact = If<T>()) return *exact;
        if constexpr (std::is_floating_point_v<T>) {
            if (const auto number = AsNumber()) return static_cast<T>(*number);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (const auto number = AsNumber()) return Truncate<T>(*number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (IsNone()) return {};
        } else if constexpr (std::is_base_of_v<DelegateBase, T>) {
            if (IsNone()) return {};
            // Any delegate type of the signature: scripts make callbacks with whichever constructor they like.
            if (const auto box = As<DelegateBox<typename T::Signature>>()) return box->GetDelegate();
        }
    }
    ThrowNotA(TypeOf<T>());
}

}  // namespace Engine
