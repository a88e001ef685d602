#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"
#include "engine/script/binding/Convert.h"

namespace Engine {

/// One way to call a bound member, with its C++ types erased. All forms of one signature share their code.
struct Form {
    using Test = bool (*)(const LuaStack&, int index);

    template <class Target>
    Target GetTarget() const {
        Target pointer;
        std::memcpy(&pointer, target.data(), sizeof pointer);  // NOLINT(bugprone-sizeof-expression): its own bytes
        return pointer;
    }

    /// Reads the arguments, calls the target, pushes the results and gives their number.
    int (*invoke)(LuaStack&, const Form&) = nullptr;

    /// One for each parameter, the object included.
    std::span<const Test> tests;
    bool isVariadic = false;

    /// The class of a member's object, which the caller checks and makes the stack's receiver.
    const Type* receiver = nullptr;

    /// The bytes of a pointer to a function, a variable or a member.
    std::array<std::uintptr_t, 2> target{};

    // What the reference of the script surface says of it; no call reads these.

    /// One for each parameter, as `tests`.
    std::span<const Describer> parameters;
    /// What scripts know the parameters by, the object of a method excepted. The class that the form is bound to keeps
    /// them.
    std::span<const std::string_view> names;
    /// Null when it gives nothing.
    Describer result = nullptr;
    /// Whether scripts call it on an object, with a colon: the first parameter is that object.
    bool isMethod = false;
};

namespace Forms {

/// A plain value that is taken by a mutable reference is changed in its box.
template <class P>
struct Parameter : Convert<std::remove_cvref_t<P>> {};

template <class T>
requires(!std::is_const_v<T> && !Referenced<T>) struct Parameter<T&> : ConvertBoxed<T> {
};

template <class T>
struct Receiver;

template <class T>
struct Parameter<Receiver<T>> : Convert<T> {
    static T& Read(LuaStack& stack, int) { return Convert<T>::Cast(stack.GetReceiver()); }
};

template <class P>
using Argument = decltype(Parameter<P>::Read(std::declval<LuaStack&>(), 0));

template <class T>
inline constexpr bool IsVariadic = false;

template <class T>
inline constexpr bool IsVariadic<Variadic<T>> = true;

template <class... P>
inline constexpr std::array<Form::Test, sizeof...(P)> Tests{&Parameter<P>::Test...};

template <class... P>
inline constexpr std::array<Describer, sizeof...(P)> Describers{Parameter<P>::Describe...};

/// A call as a constructor, because only braces have their arguments evaluated in order.
template <class Target, class... P>
struct Invocation {
    Invocation([[maybe_unused]] LuaStack& stack, Target target, Argument<P>&&... arguments) {
        if constexpr (std::is_void_v<std::invoke_result_t<Target, Argument<P>...>>) {
            std::invoke(target, std::forward<Argument<P>>(arguments)...);
        } else {
            resultCount = PushResults(stack, std::invoke(target, std::forward<Argument<P>>(arguments)...));
        }
    }

    template <std::size_t... Index>
    static int Run(LuaStack& stack, const Form& form, std::index_sequence<Index...>) {
        return Invocation{stack, form.GetTarget<Target>(), Parameter<P>::Read(stack, Index + 1)...}.resultCount;
    }

    static int Invoke(LuaStack& stack, const Form& form) { return Run(stack, form, std::index_sequence_for<P...>()); }

    int resultCount = 0;
};

template <class Target>
Form Over(Target target, Form form) {
    static_assert(sizeof target <= sizeof form.target);       // NOLINT(bugprone-sizeof-expression): its own bytes
    std::memcpy(form.target.data(), &target, sizeof target);  // NOLINT(bugprone-sizeof-expression): its own bytes
    return form;
}

template <class... P, class Target>
Form Calling(Target target) {
    Form form{&Invocation<Target, P...>::Invoke, Tests<P...>, (IsVariadic<std::remove_cvref_t<P>> || ...)};
    form.parameters = Describers<P...>;
    form.result = DescribeResult<std::invoke_result_t<Target, Argument<P>...>>();
    return Over(target, form);
}

template <class Self, class... P, class Member>
Form CallingMember(Member member) {
    Form form;
    if constexpr (Referenced<Self>) {
        form = Calling<Receiver<Self>, P...>(member);
        form.receiver = &TypeOf<Self>();
    } else {
        form = Calling<Self&, P...>(member);
    }
    form.isMethod = true;
    return form;
}

/// The form of a function, of a method or data member of `Self`, or of a lambda without captures.
template <class Self, class R, class... P>
Form Of(R (*function)(P...)) {
    return Calling<P...>(function);
}

template <class Self, class R, class Class, class... P>
Form Of(R (Class::*method)(P...)) {
    return CallingMember<Self, P...>(method);
}

template <class Self, class R, class Class, class... P>
Form Of(R (Class::*method)(P...) const) {
    return CallingMember<Self, P...>(method);
}

template <class Self, class Member>
requires std::is_member_object_pointer_v<Member> Form Of(Member field) {
    return CallingMember<Self>(field);
}

template <class Self, class Lambda>
requires std::is_class_v<Lambda> Form Of(Lambda adapter) {
    return Of<Self>(+adapter);
}

/// Of the one parameter of a setter.
inline constexpr std::array<std::string_view, 1> SetterNames{"value"};

template <std::size_t Count>
using Counted = std::integral_constant<std::size_t, Count>;

/// How many parameters the form that `Of` makes of a callable has, the object of a member included. Only declared, for
/// `Arity`.
template <class R, class... P>
Counted<sizeof...(P)> CountOf(R (*function)(P...));

template <class R, class Class, class... P>
Counted<sizeof...(P) + 1> CountOf(R (Class::*method)(P...));

template <class R, class Class, class... P>
Counted<sizeof...(P) + 1> CountOf(R (Class::*method)(P...) const);

template <class Member>
requires std::is_member_object_pointer_v<Member> Counted<1> CountOf(Member field);

template <class Lambda>
requires std::is_class_v<Lambda>
auto CountOf(Lambda adapter) -> decltype(CountOf(+adapter));

/// An alias, so that a constraint on it fails quietly for what is no callable.
template <class Callable>
using Arity = decltype(CountOf(std::declval<Callable>()));

/// The form of what Lua code makes, such as a function of a table that it fills: only the reference reads it, and a
/// call throws.
template <class Signature>
struct Described;

template <class R, class... P>
struct Described<R(P...)> {
    static Form Of() {
        Form form{&Refuse, Tests<P...>, (IsVariadic<std::remove_cvref_t<P>> || ...)};
        form.parameters = Describers<P...>;
        form.result = DescribeResult<R>();
        return form;
    }

    [[noreturn]] static int Refuse(LuaStack&, const Form&) {
        throw Error("it is only described, and made by Lua code");
    }
};

template <class Self, class T, class Class>
Form Writing(T Class::*field) {
    return Over(field, {[](LuaStack& stack, const Form& form) {
                    Self& self = Parameter<Self&>::Read(stack, 1);
                    self.*form.GetTarget<T Class::*>() = Convert<T>::Read(stack, 2);
                    return 0;
                }});
}

template <class T>
Form Reading(T* variable) {
    Form form{[](LuaStack& stack, const Form& form) { return PushResults(stack, *form.GetTarget<T*>()); }};
    form.result = DescribeResult<T>();
    return Over(variable, form);
}

template <class T>
Form Writing(T* variable) {
    return Over(variable, {[](LuaStack& stack, const Form& form) {
                    *form.GetTarget<T*>() = Convert<T>::Read(stack, 1);
                    return 0;
                }});
}

}  // namespace Forms
}  // namespace Engine
