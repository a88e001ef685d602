#pragma once

#include "engine/script/binding/BoundClass.h"

namespace Engine {

/// The constructor with these parameters.
template <class... Parameters>
struct New {};

/// Whether the form of the callable has that many parameters, the object of a member included.
template <class Callable, std::size_t Count>
concept TakesParameters = Forms::Arity<Callable>::value == Count;

/// The members of one class, as a binding unit lists them.
///
/// A callable is a function, a member of `T` or a lambda without captures, whose first parameter then is the object.
/// A name that is given again gets a further overload, tested after the earlier ones. `Convert` has the rules for each
/// type of parameter and result.
///
/// A form with parameters takes `Names` for them, one for each parameter that a script passes (a method's object is
/// none; a `Variadic` last parameter and an `Ignored` place are one each), and does not build with more or fewer. A
/// setter's one parameter is "value".
template <class T>
class ClassTable {
public:
    explicit ClassTable(BoundClass& bound) : _class(bound) {}

    template <class Callable>
    requires TakesParameters<Callable, 1> ClassTable& Method(const char* name, Callable method) {
        _class.AddFunction(name, MethodForm(method));
        return *this;
    }

    template <class Callable, std::size_t Count>
    requires TakesParameters<Callable, Count + 1> ClassTable& Method(const char* name, Callable method,
                                                                     const ParameterNames<Count>& names,
                                                                     std::same_as<Defaults> auto... defaults) {
        _class.AddFunction(name, Named(MethodForm(method), names), std::move(defaults)...);
        return *this;
    }

    /// A static function, or an operator under its metamethod's name.
    template <class Callable>
    requires TakesParameters<Callable, 0> ClassTable& Function(const char* name, Callable function) {
        return Function(name, function, ParameterNames<0>());
    }

    template <class Callable, std::size_t Count>
    requires TakesParameters<Callable, Count> ClassTable& Function(const char* name, Callable function,
                                                                   const ParameterNames<Count>& names,
                                                                   std::same_as<Defaults> auto... defaults) {
        static_assert(!std::is_member_pointer_v<Callable>);
        _class.AddFunction(name, Named(Forms::Of<T>(function), names), std::move(defaults)...);
        return *this;
    }

    ClassTable& Constructor(New<>) { return Constructor(&Construct<>); }

    template <class... P, std::size_t Count>
    requires(sizeof...(P) == Count) ClassTable& Constructor(New<P...>, const ParameterNames<Count>& names,
                                                            std::same_as<Defaults> auto... defaults) {
        return Constructor(&Construct<P...>, names, std::move(defaults)...);
    }

    template <class Callable>
    requires TakesParameters<Callable, 0> ClassTable& Constructor(Callable factory) {
        return Function(BoundMember::ConstructorName, factory);
    }

    template <class Callable, std::size_t Count>
    requires TakesParameters<Callable, Count> ClassTable& Constructor(Callable factory,
                                                                      const ParameterNames<Count>& names,
                                                                      std::same_as<Defaults> auto... defaults) {
        return Function(BoundMember::ConstructorName, factory, names, std::move(defaults)...);
    }

    /// Read-only without a setter. The getter may be a data member.
    template <class Getter, class... Setter>
    ClassTable& Property(const char* name, Getter getter, Setter... setter) {
        _class.AddVariable(name, BoundMember::Kind::Variable, Forms::Of<T>(getter),
                           SetterForm(Forms::Of<T>(setter))...);
        return *this;
    }

    /// A data member that scripts may also write.
    template <class Member>
    ClassTable& Field(const char* name, Member field) {
        _class.AddVariable(name, BoundMember::Kind::Variable, Forms::Of<T>(field),
                           SetterForm(Forms::Writing<T>(field)));
        return *this;
    }

    template <class Getter, class... Setter>
    ClassTable& StaticProperty(const char* name, Getter getter, Setter... setter) {
        _class.AddVariable(name, BoundMember::Kind::StaticVariable, Forms::Of<T>(getter),
                           SetterForm(Forms::Of<T>(setter))...);
        return *this;
    }

    template <class Variable>
    ClassTable& StaticField(const char* name, Variable* variable) {
        _class.AddVariable(name, BoundMember::Kind::StaticVariable, Forms::Reading(variable),
                           SetterForm(Forms::Writing(variable)));
        return *this;
    }

    ClassTable& Constant(const char* name, const Value& value) {
        _class.AddConstant(name, value);
        return *this;
    }

    /// `GetItem` and `SetItem`, and the proxy `this`, which takes any key in brackets. The setter's second parameter is
    /// "value".
    template <class Getter, class Setter>
    requires(TakesParameters<Getter, 2>&& TakesParameters<Setter, 3>)
        ClassTable& Indexer(Getter getter, Setter setter, const ParameterNames<1>& key) {
        _class.AddIndexer(Named(MethodForm(getter), key), Named(MethodForm(setter), key + Names("value")));
        return *this;
    }

    /// An indexer that also answers a number in brackets on the object itself.
    template <class Getter, class Setter>
    ClassTable& NumberIndexer(Getter getter, Setter setter, const ParameterNames<1>& key) {
        return Method(".geti", getter, key).Method(".seti", setter, key + Names("value")).Indexer(getter, setter, key);
    }

private:
    template <class Callable>
    static Form MethodForm(Callable method) {
        Form form = Forms::Of<T>(method);
        form.isMethod = true;
        return form;
    }

    template <std::size_t Count>
    Form Named(Form form, const ParameterNames<Count>& names) const {
        form.names = _class.KeepNames(names.names);
        return form;
    }

    static Form SetterForm(Form form) {
        form.names = Forms::SetterNames;
        return form;
    }

    template <class... P>
    static auto Construct(P... arguments) {
        if constexpr (Referenced<T>) {
            return Make<T>(std::forward<P>(arguments)...);
        } else {
            return T{std::forward<P>(arguments)...};
        }
    }

    BoundClass& _class;
};

}  // namespace Engine
