#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Value.h"

namespace Engine {

/// The methods of one component that animations, templates and scripts may call by name, as its `ListMethods` gives
/// them:
///
///     methods.Add("ApplyState", this, &ViewComponent::ApplyState);
class MethodList {
public:
    struct Method {
        /// A method without a parameter ignores the argument.
        void Call(const Value& argument) const { plain ? plain() : withArgument(argument); }

        std::string_view name;
        Action plain;
        Delegate<void(const Value&)> withArgument;
    };

    /// `name` must outlive the list, as a literal does.
    template <class T, class Class, class R>
    MethodList& Add(std::string_view name, T* component, R (Class::*method)()) {
        _methods.push_back({name, {component, method}, {}});
        return *this;
    }

    template <class T, class Class, class R, class Parameter>
    MethodList& Add(std::string_view name, T* component, R (Class::*method)(Parameter)) {
        const auto call = [=](const Value& argument) { (component->*method)(argument.To<std::decay_t<Parameter>>()); };
        _methods.push_back({name, {}, {component, call}});
        return *this;
    }

    /// Of two with one name the later, which is the subclass's; null when there is none.
    const Method* Find(std::string_view name) const;

private:
    std::vector<Method> _methods;
};

}  // namespace Engine
