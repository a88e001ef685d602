#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// What every `Delegate` is apart from its signature: an immutable, shared list of callbacks.
class DelegateBase {
public:
    explicit operator bool() const { return _callbacks != nullptr; }
    std::size_t Count() const { return _callbacks ? _callbacks->size() : 0; }

    /// The object that the last callback is bound to, if any.
    Ref<Object> GetTarget() const;

    /// Equal for equal delegates.
    std::size_t Hash() const;

protected:
    /// The bytes of a function pointer or a pointer to a member function.
    using FunctionId = std::array<std::uintptr_t, 2>;

    struct Callback {
        void Bind(const Ref<Object>& object);

        /// False when the target has been destroyed. Otherwise `pin` keeps the target for the length of the call.
        bool Enter(Ref<Object>& pin) const;

        FunctionId function{};
        bool isBound = false;
        Weak<Object> target;
        Ref<Object> keptTarget;
    };
    using Callbacks = std::vector<Ref<const Callback>>;

    template <class Pointer>
    static FunctionId IdOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(FunctionId));  // NOLINT(bugprone-sizeof-expression): its own bytes
        FunctionId id{};
        std::memcpy(id.data(), &pointer, sizeof pointer);  // NOLINT(bugprone-sizeof-expression): its own bytes
        return id;
    }

    void Assign(Callbacks callbacks);
    void Append(const DelegateBase& other);
    void Remove(const DelegateBase& other);
    bool Equals(const DelegateBase& other) const;

    Ref<const Callbacks> _callbacks;
};

template <class Signature>
class Delegate;

/// The one callback type: multicast, cheap to copy, and equal when function and target are the same.
///
/// A call runs over the callbacks that were there when it began, and gives the last one's result; with none it does
/// nothing. A callback keeps its target alive, unless that is an engine object: then it ends with the object, and is
/// skipped from its destruction on.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
    template <class F>
    static constexpr bool IsCallable =
        !std::is_same_v<F, Delegate> && !std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>;

    template <class T, class Method>
    static constexpr bool IsMethod =
        std::conjunction_v<std::is_member_function_pointer<Method>, std::is_invocable<Method, T*, Args...>>;

public:
    using Signature = R(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A function, or a lambda, which equals only the copies of this delegate.
    template <class F, std::enable_if_t<IsCallable<F>, int> = 0>
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (function) Set(function, IdOf(function), nullptr);
        } else {
            SetUnique(std::move(function), nullptr);
        }
    }

    /// A method of an object: `{this, &Loader::OnTick}`.
    template <class T, class Method, std::enable_if_t<IsMethod<T, Method>, int> = 0>
    Delegate(T* target, Method method) {
        Set([target,
             method](Args... args) -> R { return static_cast<R>((target->*method)(std::forward<Args>(args)...)); },
            IdOf(method), As<Object>(Share(target)));
    }

    /// A lambda that lives and ends with `target`, and so may capture it plainly: `{this, [this, id] { ... }}`.
    template <class T, class F, std::enable_if_t<IsCallable<F>, int> = 0>
    Delegate(T* target, F function) {
        SetUnique(std::move(function), As<Object>(Share(target)));
    }

    /// A delegate that equals every other one made over the same `holder`, such as that of a script function.
    static Delegate Over(const Ref<Object>& holder, std::function<R(Args...)> function) {
        Delegate delegate;
        delegate.Set(std::move(function), {}, holder);
        return delegate;
    }

    R operator()(Args... args) const {
        const Ref<const Callbacks> snapshot = _callbacks;
        if (!snapshot) return R();
        for (std::size_t i = 0; i + 1 < snapshot->size(); ++i) Call(*(*snapshot)[i], args...);
        return Call(*snapshot->back(), args...);
    }

    Delegate& operator+=(const Delegate& other) {
        Append(other);
        return *this;
    }

    /// Removes the last occurrence.
    Delegate& operator-=(const Delegate& other) {
        Remove(other);
        return *this;
    }

    bool operator==(const Delegate& other) const { return Equals(other); }

    /// One delegate for each callback, in order.
    std::vector<Delegate> Split() const {
        std::vector<Delegate> singles(Count());
        for (std::size_t i = 0; i < singles.size(); ++i) singles[i].Assign({(*_callbacks)[i]});
        return singles;
    }

private:
    struct TypedCallback : Callback {
        std::function<R(Args...)> body;
    };

    static R Call(const Callback& callback, Args&... args) {
        Ref<Object> pin;
        if (!callback.Enter(pin)) return R();
        return static_cast<const TypedCallback&>(callback).body(args...);
    }

    Callback& Set(std::function<R(Args...)> body, FunctionId function, const Ref<Object>& target) {
        const auto callback = std::make_shared<TypedCallback>();
        callback->body = std::move(body);
        callback->function = function;
        callback->Bind(target);
        Assign({callback});
        return *callback;
    }

    void SetUnique(std::function<R(Args...)> body, const Ref<Object>& target) {
        Callback& callback = Set(std::move(body), {}, target);
        callback.function = IdOf(&callback);
    }
};

using Action = Delegate<void()>;

/// A delegate type of its own with the signature of `Delegate<Signature>`, which scripts tell apart from that one and
/// from every other tag's. C++ takes it as the plain delegate. `Tag` is any class that names it.
template <class Tag, class Signature>
struct TaggedDelegate {
    using Plain = Delegate<Signature>;

    explicit operator bool() const { return static_cast<bool>(delegate); }
    operator const Plain&() const { return delegate; }
    bool operator==(const TaggedDelegate&) const = default;

    Plain delegate;
};

}  // namespace Engine
