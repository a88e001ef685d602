#pragma once

#include "engine/script/LuaState.h"

namespace Engine {

/// Delegates of one type around Lua functions.
template <class D>
class ScriptDelegate;

template <class R, class... Args>
class ScriptDelegate<Delegate<R(Args...)>> {
public:
    using D = Delegate<R(Args...)>;

    /// Equal to every other one around the same function and table. Without a function it does nothing.
    static D Around(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self = nullptr) {
        if (!function) return DoNothing;
        const Ref<ScriptCallback> callback = function->Bind(self);
        return D::Over(callback, [target = callback.get()](Args... arguments) { return Call(*target, arguments...); });
    }

    static Ref<Object> Box(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self) {
        return Make<Boxed<D>>(Around(function, self));
    }

    /// A function of the current module that makes such delegates, and gives the type its name.
    static void AddConstructor(LuaState& lua, const char* name) {
        lua.AddDelegateConstructor(name, TypeOf<Boxed<D>>(), Box, DelegateSignature<D>::Describe);
    }

    /// Without the first entry that calls the function, with whichever table.
    static D Remove(const D& combined, const Ref<ScriptFunction>& function) {
        return RemoveFirst(combined, [&](const ScriptCallback& entry) { return entry.function == function; });
    }

    /// Without the first entry that equals a script's delegate; any other is removed as `-=` does.
    static D Remove(D combined, const D& delegate) {
        const Ref<ScriptCallback> callback = As<ScriptCallback>(delegate.GetTarget());
        if (!callback) return combined -= delegate;
        return RemoveFirst(combined, [&](const ScriptCallback& entry) { return &entry == callback.get(); });
    }

    /// Lets Lua functions stand for this type, and scripts add and subtract such delegates.
    static void Register(LuaState& lua) {
        lua.AddDelegateType(TypeOf<Boxed<D>>(), Box, DelegateSignature<D>::Describe);
        lua.UnnamedClass<D>()
            .Function(
                "__add", [](D combined, const D& delegate) -> D { return combined += delegate; },
                Names("combined", "delegate"))
            .Function("__sub", static_cast<D (*)(D, const D&)>(Remove), Names("combined", "delegate"));
    }

private:
    static R DoNothing(Args...) { return R(); }

    static R Call(const ScriptCallback& callback, const Args&... arguments) {
        return callback.function->RequireState()->Protect([&](LuaStack& stack) -> R {
            callback.function->Push(stack);
            if (callback.self) callback.self->Push(stack);
            (Convert<std::remove_cvref_t<Args>>::Push(stack, arguments), ...);
            stack.Call(stack.Count() - 1);
            if constexpr (!std::is_void_v<R>) return Convert<R>::Read(stack, -1);
        });
    }

    template <class Match>
    static D RemoveFirst(const D& combined, Match matches) {
        D rest;
        bool isFound = false;
        for (const D& entry : combined.Split()) {
            const Ref<ScriptCallback> callback = As<ScriptCallback>(entry.GetTarget());
            if (!isFound && callback && matches(*callback)) {
                isFound = true;
            } else {
                rest += entry;
            }
        }
        return rest;
    }
};

/// The same for a delegate type of its own.
template <class Tag, class Signature>
class ScriptDelegate<TaggedDelegate<Tag, Signature>> {
public:
    using D = TaggedDelegate<Tag, Signature>;
    using Plain = ScriptDelegate<Delegate<Signature>>;

    static D Around(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self = nullptr) {
        return {Plain::Around(function, self)};
    }

    static Ref<Object> Box(const Ref<ScriptFunction>& function, const Ref<ScriptTable>& self) {
        return Make<Boxed<D>>(Around(function, self));
    }

    static void AddConstructor(LuaState& lua, const char* name) {
        lua.AddDelegateConstructor(name, TypeOf<Boxed<D>>(), Box, DelegateSignature<D>::Describe);
    }

    static D Remove(const D& combined, const Ref<ScriptFunction>& function) {
        return {Plain::Remove(combined.delegate, function)};
    }

    static D Remove(const D& combined, const D& delegate) {
        return {Plain::Remove(combined.delegate, delegate.delegate)};
    }

    static void Register(LuaState& lua) {
        lua.AddDelegateType(TypeOf<Boxed<D>>(), Box, DelegateSignature<D>::Describe);
        lua.UnnamedClass<D>()
            .Function(
                "__add", [](D combined, const D& delegate) -> D { return {combined.delegate += delegate.delegate}; },
                Names("combined", "delegate"))
            .Function("__sub", static_cast<D (*)(const D&, const D&)>(Remove), Names("combined", "delegate"));
    }
};

}  // namespace Engine
