#pragma once

#include "engine/script/ScriptDelegate.h"

namespace Bindings {

/// What tells apart the delegate types that share a signature with the client's own, which are the plain
/// `Delegate<Signature>`.
namespace Kinds {
struct Tween;
struct TweenPosition;
struct System;
struct Predicate;
struct AudioClip;
}  // namespace Kinds

/// The tween library's call-back, getters and setters.
template <class Signature>
using TweenDelegate = Engine::TaggedDelegate<Kinds::Tween, Signature>;

/// The system library's actions, which its collections take.
template <class... Args>
using SystemAction = Engine::TaggedDelegate<Kinds::System, void(Args...)>;

template <class T>
using SystemPredicate = Engine::TaggedDelegate<Kinds::Predicate, bool(T)>;

/// The delegate types that a Lua function can stand for. A bound member takes functions only for a parameter of exactly
/// such a type; by convention their texts and objects are passed as `const std::string&` and `const Ref<T>&`.
class DelegateFactory {
public:
    using Function = Engine::Ref<Engine::ScriptFunction>;

    /// Teaches the state all the types.
    static void Init(Engine::LuaState& lua) { Register(lua); }
    static void Register(Engine::LuaState& lua);

    /// Binds the constructor functions of the types that belong in that module, which is the current one.
    static void AddConstructors(Engine::LuaState& lua, std::string_view module);

    /// The delegate in a `Value`; without a function it does nothing. Throws for a type that is not listed.
    static Engine::Value CreateDelegate(const Engine::Type& type, const Function& function = nullptr,
                                        const Engine::Ref<Engine::ScriptTable>& self = nullptr);

    /// Without the first entry that calls that function, or that equals that delegate.
    template <class D, class FunctionOrDelegate>
    static D RemoveDelegate(const D& combined, const FunctionOrDelegate& removed) {
        return Engine::ScriptDelegate<D>::Remove(combined, removed);
    }
};

}  // namespace Bindings
