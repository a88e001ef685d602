/*
 * Builds one description per C++ type from the compiler's type information and keeps it in a
 * shared registry. `Of` makes a description on first request and describes the bases along the
 * way, so the ancestors are complete once it is built. `Register` adds a factory and the entries
 * by which `Find` looks names up. The mutex is recursive because describing a type describes its
 * bases under the same lock.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"

namespace Engine {
namespace {

std::string Demangle(const std::type_info& info) {
    // The demangler allocates with `malloc`, hence `std::free`; it gives null for a name it cannot
    // read, which then stays mangled.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : info.name();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// `Ref<T>` reads as `T`.
void UnwrapReferences(std::string& name) {
    constexpr std::string_view Opening = "std::shared_ptr<";
    // Searching again from the same place unwraps nested references too. The depth finds the
    // matching bracket: `std::shared_ptr<A<B>>` becomes `A<B>>`, the first `>` closes the inner
    // `<`, and the second is erased, leaving `A<B>`.
    for (size_t at = name.find(Opening); at != std::string::npos; at = name.find(Opening, at)) {
        name.erase(at, Opening.size());
        size_t end = at;
        for (int depth = 0; name[end] != '>' || depth > 0; ++end) depth += (name[end] == '<') - (name[end] == '>');
        name.erase(end, 1);
    }
}

std::string DottedName(const std::type_info& info) {
    std::string name = Demangle(info);
    // This and the unwrapping come before the last two replacements, as they look for text that
    // still has its `::` and spaces.
    ReplaceAll(name, Demangle(typeid(std::string)), "string");
    ReplaceAll(name, "(anonymous namespace)::", "");
    UnwrapReferences(name);
    ReplaceAll(name, "::", ".");
    std::erase(name, ' ');
    return name;
}

/// The Itanium C++ ABI, which GCC and Clang follow, lists a class's bases in its type information.
std::vector<const std::type_info*> DirectBases(const std::type_info& info) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) return {single->__base_type};
    std::vector<const std::type_info*> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&info))
        for (const auto& base : std::span(several->__base_info, several->__base_count))
            bases.push_back(base.__base_type);
    return bases;
}

}  // namespace

struct Type::Registry {
    Type& Describe(const std::type_info& info) {
        const std::scoped_lock lock(mutex);
        Type*& known = byAddress[&info];
        if (known) return *known;
        // Both references survive the insertions made for the bases below, since an
        // `unordered_map` does not move its elements when it grows.
        std::unique_ptr<Type>& type = types[info];
        if (!type) type.reset(new Type(info, *this));
        return *(known = type.get());
    }

    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<Type>> types;
    std::unordered_map<const std::type_info*, Type*> byAddress;  // Spares hashing the mangled name.
    std::map<std::string, const Type*, std::less<>> byName;
};

Type::Type(const std::type_info& info, Registry& registry) : _name(DottedName(info)), _ancestors{this} {
    for (const std::type_info* baseInfo : DirectBases(info)) {
        const Type& base = registry.Describe(*baseInfo);
        // Only a base that is `Object` or leads to it qualifies, which passes over interfaces.
        if (base._base || *baseInfo == typeid(Object)) _base = &base;
        _ancestors.insert(_ancestors.end(), base._ancestors.begin(), base._ancestors.end());
    }
}

const Type& Type::Of(const std::type_info& info) {
    return Lasting<Registry>().Describe(info);
}

const Type* Type::Find(std::string_view name) {
    Registry& registry = Lasting<Registry>();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

void Type::Register(const std::type_info& info, Factory factory) {
    Registry& registry = Lasting<Registry>();
    const std::scoped_lock lock(registry.mutex);
    Type& type = registry.Describe(info);
    type._factory = factory;
    registry.byName[type._name] = &type;

    // A short name that two types share finds neither.
    const auto [entry, isNew] = registry.byName.emplace(type.GetShortName(), &type);
    // The null stays as a marker, so that a third type of that short name does not claim it.
    if (!isNew && entry->second != &type) entry->second = nullptr;
}

std::string_view Type::GetShortName() const {
    // Searching back from the `<` passes over dots inside generic arguments: `A.B<C.D>` gives
    // `B<C.D>`.
    const size_t lastDot = _name.rfind('.', _name.find('<'));
    return std::string_view(_name).substr(lastDot == std::string::npos ? 0 : lastDot + 1);
}

bool Type::IsA(const Type& other) const {
    return std::ranges::find(_ancestors, &other) != _ancestors.end();
}

Ref<Object> Type::Create() const {
    if (!_factory) throw Error("{} cannot be created by its type", _name);
    return _factory();
}

}  // namespace Engine
