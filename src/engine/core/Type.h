#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// Describes a class, interface or enumeration at run time. There is one per type, so they compare by address.
///
/// Names and bases come from the compiler's own type information, so a class needs no declaration to have one. Only a
/// class that is created or found by name says so, with a `Registration`.
class Type {
public:
    using Factory = Ref<Object> (*)();

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    static const Type& Of(const std::type_info& info);

    /// The registered type of that full or short name, or null.
    static const Type* Find(std::string_view name);

    /// With dots, and generic arguments in angle brackets: "Halvane.ListPool<string>".
    const std::string& GetName() const { return _name; }

    /// The name without its namespaces: "ListPool<string>".
    std::string_view GetShortName() const;

    /// The base class on the way to `Object`; null for `Object`, interfaces and plain values.
    const Type* GetBase() const { return _base; }

    /// Whether this is `other`, derives from it or implements it.
    bool IsA(const Type& other) const;

    /// A new object; throws when the type is not registered or cannot be made without arguments.
    Ref<Object> Create() const;

    bool operator==(const Type& other) const { return this == &other; }

private:
    template <class... Classes>
    friend class Registration;
    struct Registry;

    Type(const std::type_info& info, Registry& registry);
    static void Register(const std::type_info& info, Factory factory);

    std::string _name;
    const Type* _base = nullptr;
    std::vector<const Type*> _ancestors;
    Factory _factory = nullptr;
};

template <class T>
const Type& TypeOf() {
    static const Type& type = Type::Of(typeid(T));
    return type;
}

/// Lets templates, scripts and copies find classes by name and create them. One constant in the class's source file
/// does it: `const Registration<Slider> SliderRegistration;`
template <class... Classes>
class Registration {
public:
    Registration() { (Type::Register(typeid(Classes), FactoryOf<Classes>()), ...); }

private:
    template <class T>
    static Type::Factory FactoryOf() {
        if constexpr (std::is_default_constructible_v<T>) return []() -> Ref<Object> { return Make<T>(); };
        return nullptr;
    }
};

}  // namespace Engine
