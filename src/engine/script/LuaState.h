#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/CModules.h"
#include "engine/script/binding/ClassTable.h"
#include "engine/script/binding/LuaTableDescription.h"

namespace Engine {

class ClassRegistry;
class ReferenceRegistry;

/// A Lua interpreter with the standard libraries, the runtime's own classes, and whatever is bound into it.
///
/// It may be filled on a worker, one thread at a time; scripts run on the main thread. Every call into Lua is
/// protected: a script error is thrown as an `Error`, with its traceback.
class LuaState final : public Object {
public:
    /// The `Register` of a binding unit.
    using Unit = void (*)(LuaState&);
    using DelegateMaker = Ref<Object> (*)(const Ref<ScriptFunction>&, const Ref<ScriptTable>& self);

    static constexpr std::string_view DefaultChunkName = "chunk";

    LuaState();
    ~LuaState() override;

    /// Opens the module now, also as a global.
    void Open(const CModule& module);

    /// Leaves the module to the first `require`.
    void Preload(const CModule& module);

    /// The set-up that follows binding: from here on `require` asks the `ScriptFileLoader`.
    void Start();

    /// Runs Lua text, never bytecode, and gives its first result.
    Value Run(std::string_view code, std::string_view chunkName = DefaultChunkName);

    /// The same text as a function, to be called with arguments or more than once.
    Ref<ScriptFunction> Compile(std::string_view code, std::string_view chunkName = DefaultChunkName);

    /// By its dotted name. Null, and a warning in the log, when there is none.
    Ref<ScriptFunction> FindFunction(std::string_view name);
    bool HasFunction(std::string_view name);

    Ref<ScriptTable> GetGlobals();

    void CollectGarbage();
    std::size_t GetMemoryBytes() const;

    /// Argument-type errors end in " @ " and this name while it is not empty.
    static const std::string& GetLastCallName();
    static void SetLastCallName(std::string name);

    /// Makes the module at that dotted path the one that is bound into. It may be a class's table.
    void SetModule(std::string_view path);

    /// A class of objects or of plain values. Binding it again adds to it; naming one that was bound without a name
    /// gives it its table. A plain value type whose base is `void` has no base: scripts find on it only its own
    /// members.
    template <class T, class Base = Object>
    ClassTable<T> Class(std::string_view name) {
        static_assert(std::is_void_v<Base> ? !Referenced<T> : std::derived_from<T, Base> || !Referenced<T>);
        return ClassTable<T>(AddClass(name, HeldType<T>(), BaseType<Base>()));
    }

    /// An instance of a template, named after its arguments: "ListPool_Halvane_IData".
    template <class T, class Base = Object>
    ClassTable<T> GenericClass() {
        return Class<T, Base>(GenericName(TypeOf<T>()));
    }

    /// A class that scripts meet only through its objects.
    template <class T, class Base = Object>
    ClassTable<T> UnnamedClass() {
        return Class<T, Base>({});
    }

    /// A table of static members.
    ClassTable<Object> Library(std::string_view name);

    /// Whether an enumeration's values also offer `ToInt`: the client's own enumerations keep to their listed members.
    enum class EnumForm { WithToInt, ValuesOnly };

    /// Its values, `IntToEnum`, and the values' `ToInt` unless `form` leaves it out.
    template <NamedEnum Enum>
    void Enumeration(std::string_view name, EnumForm form = EnumForm::WithToInt) {
        ClassTable<Enum> table = Class<Enum>(name).Function(
            "IntToEnum", [](int value) { return static_cast<Enum>(value); }, Names("value"));
        if (form == EnumForm::WithToInt) table.Method("ToInt", [](Enum value) { return static_cast<int>(value); });
        AddEnumValues(EnumBoxer::Of<Enum>(), EnumEntries(Enum{}));
    }

    /// A function of the module itself, with a name for each of its parameters.
    template <class Callable, std::size_t Count>
    requires TakesParameters<Callable, Count>
    void Function(const char* name, Callable function, const ParameterNames<Count>& names) {
        AddFunction(name, Forms::Of<void>(function), names.names);
    }

    /// Describes, for the reference of the script surface, a table that the state's own Lua code makes at that dotted
    /// path; `summary` is a sentence or two on what it is for.
    LuaTableDescription DescribeLuaTable(const std::string& path, std::string summary);

    /// Leaves the class to be bound when a script requires its dotted path, or one of its objects is pushed.
    template <class T>
    void OnFirstUse(const std::string& path, Unit unit) {
        AddFirstUse(path, HeldType<T>(), unit);
    }

    /// Names the function that makes a boxed delegate of that type from a Lua function, and describes the Lua function.
    void AddDelegateType(const Type& boxType, DelegateMaker maker, Describer signature);

    /// A function of the module that makes such a delegate from a Lua function, and from a table after it, if given.
    /// Scripts know the type by the function's name.
    void AddDelegateConstructor(const char* name, const Type& boxType, DelegateMaker maker, Describer signature);

    /// Runs `work` on an empty stack, where Lua may raise errors, and gives its result.
    template <class Work>
    auto Protect(Work work) {
        using Result = std::invoke_result_t<Work, LuaStack&>;
        if constexpr (std::is_void_v<Result>) {
            RunProtected(std::ref(work));
        } else {
            std::optional<Result> result;
            Protect([&](LuaStack& stack) { result.emplace(work(stack)); });
            return std::move(*result);
        }
    }

    /// Pushes Lua text as a function.
    static void Load(LuaStack& stack, std::string_view code, std::string_view chunkName);

    static LuaState& Of(lua_State* handle);
    ClassRegistry& GetClasses() const { return *_classes; }
    ReferenceRegistry& GetReferences() const { return *_references; }

private:
    template <class T>
    static const Type& HeldType() {
        return TypeOf<std::conditional_t<Referenced<T>, T, Boxed<T>>>();
    }

    template <class Base>
    static const Type* BaseType() {
        if constexpr (std::is_void_v<Base>) {
            return nullptr;
        } else {
            return &TypeOf<Base>();
        }
    }

    static std::string GenericName(const Type& type);

    void OnConstructed() override;
    void RunProtected(const std::function<void(LuaStack&)>& work);
    Ref<ScriptFunction> LookUp(std::string_view name);

    BoundClass& AddClass(std::string_view name, const Type& type, const Type* base);
    void AddEnumValues(const EnumBoxer& boxer, std::span<const EnumEntry> entries);
    void AddFunction(const char* name, const Form& form, std::span<const std::string_view> names = {});
    void AddFirstUse(const std::string& path, const Type& type, Unit unit);

    std::unique_ptr<ReferenceRegistry> _references;
    std::unique_ptr<ClassRegistry> _classes;
    lua_State* _handle;
    int _errorHandler = 0;
    int _protectedEntry = 0;
    int _depth = 0;
};

}  // namespace Engine
