/*
 * Turns the bindings of a Lua state into one markdown text. ApiReference first has the classes
 * left to first use bound, then a Writer takes the registry, sorts what it holds by module into a
 * Surface, and writes the contents list and the sections from that. Each member ends as a table
 * row put together by KindOf, Details, FormText and Literal. The Writer borrows pointers and
 * string views from the registry, which must stay alive and unchanged while it writes.
 */
#include "api/ApiReference.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/script/ScriptLooper.h"
#include "engine/script/ScriptRoutines.h"
#include "engine/script/binding/ClassRegistry.h"

namespace Api {
namespace {

using namespace Engine;
using Kind = BoundMember::Kind;
using DelegateType = ClassRegistry::DelegateType;
using LuaTable = ClassRegistry::LuaTable;

// Assigned as it stands, not formatted, so braces in it need no doubling. It explains the notation
// that FormText, Details and Summary produce, so a change of notation there has to be made here
// too.
constexpr std::string_view Preamble = R"(# Script reference

Everything that the client binds for its scripts, written by `make api` from the classes as they are bound; `make
check-format` fails while this file differs from what it writes. [Scripting](scripting.md) has the conventions.

- A class's members are its own; those of its bases, which it has too, are under the bases.
- `Class.Name(...)` is called with a dot, on the class: a static function, a constructor (`New`), a delegate constructor.
  `Class:Name(...)` is called with a colon, on an object of the class.
- A function with several forms lists them in the order in which a call tries them. A form is chosen by the number of
  values given and, where forms share a number, by the types of the values from the first place where they differ. No
  form that fits is the error "invalid arguments to method: ..." (or "invalid arguments to ctor method: ...").
- A form names each parameter and then gives its type, in the order in which a call passes them:
  `PopupManager:ShowAlert(title: string, message: string, onCloseAction: Engine.Events.Action = nil, closeText: string
  = nil)` takes two strings, the title and the message, then an action and the text of its button. Values go by their
  place; the names only say what each one is for.
- `name: type = value` is a parameter that may be left out, with every one after it, and what it then is. `-> type` is
  what a function gives back; without it, it gives nothing.
- A variable is read-only or writable; a static one belongs to the class, not to its objects.
- A table that the client's own Lua code makes, such as `Engine.Routine`, holds plain Lua functions and fields; its
  forms read the same.

Types:

| name | what a script passes, or gets |
| --- | --- |
| `number` | a Lua number, NaN and the infinities among them |
| `integer` | a Lua number, cut toward zero and then to the parameter's width, mostly 32 bits (so 2^31 arrives as -2^31); NaN or an infinity is an argument error |
| `int64` | a Lua number, cut toward zero (NaN or an infinity is an argument error), a `System.Int64` or a string of digits; given back as a number while Lua prints it whole |
| `string` | a Lua string; nil stands for "" |
| `boolean` | `true` or `false`; nil stands for `false` |
| `bytes` | a Lua string, or a `System.ByteArray`; given back as a `System.ByteArray` |
| `function`, `table` | a Lua function, a Lua table |
| `any` | any value |
| `ignored` | a place that takes a value and does not look at it |
| `type` | a class table, a `System.Type` or a class's name |
| `coroutine` | a Lua coroutine |
| `array of T` | a Lua table of them, a `System.Array` or a list; given back as a `System.Array`, counted from 0 |
| `T...` | any number of them, the last parameter |
| a delegate type | a delegate made by that constructor, or nil; a Lua function too, where the function has one form |
| an enumeration | one of its values, or nil for its value 0 |
| any other class | an object of that class or of one derived from it, or nil |
| an interface (`Halvane.IData`) | an object of a class that implements it, or nil |
)";

constexpr std::string_view UnnamedHeading = "Objects without a class table";

// A member whose name is in this map is shown as an operator by KindOf, has its object spelled out
// as a parameter by FormText, and is listed beside its delegate type by WriteDelegates.
const std::map<std::string_view, std::string_view> Operators{
    {"__add", "a + b"},
    {"__sub", "a - b"},
    {"__mul", "a * b"},
    {"__div", "a / b"},
    {"__mod", "a % b"},
    {"__unm", "-a"},
    {"__len", "#a"},
    {"__concat", "a .. b"},
    {"__eq", "a == b"},
    {"__lt", "a < b"},
    {"__le", "a <= b"},
    {"__call", "a(...)"},
    {"__tostring", "tostring(a)"},
};

// `Engine.Events.Action` gives `Engine.Events`; a path without a dot gives the empty string, which
// stands for the global table from here on.
std::string_view ModuleOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(0, dot);
}

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string_view ShortName(std::string_view path) {
    return path.substr(path.rfind('.') + 1);
}

/// Where a markdown viewer puts a heading of that text.
std::string Anchor(std::string_view heading) {
    // Dots, backticks and other punctuation are dropped, so the heading "Module `Engine.Events`"
    // becomes `module-engineevents`. The casts to unsigned char are needed because isalnum and
    // tolower are undefined for negative values other than EOF.
    std::string anchor;
    for (const char letter : heading) {
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-') {
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (letter == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::string ModuleHeading(std::string_view module) {
    return module.empty() ? "The global table" : fmt::format("Module `{}`", module);
}

// Serves both the text of the reference and the `require` lines that the ApiReference constructor
// runs, so the result has to stay a valid Lua string: quotes, backslashes and line breaks are
// escaped.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        quoted += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    }
    return quoted + '"';
}

/// Splits what a module holds from what is no class table.
struct Surface {
    struct Module {
        std::vector<const BoundClass*> classes;
        // Null when the module has no functions but delegate constructors.
        const BoundClass* functions = nullptr;
        std::vector<std::pair<const Type*, const DelegateType*>> delegates;
        /// By path.
        std::vector<std::pair<std::string_view, const LuaTable*>> luaTables;
    };

    // Ordered by path, so the global table, with its empty path, comes first.
    std::map<std::string, Module, std::less<>> modules;
    std::vector<const BoundClass*> unnamed;
};

// Gather decides what is shown and where, the Write methods append to `_text` in reading order,
// and the const methods after them compute the text of single cells.
class Writer {
public:
    Writer(const ClassRegistry& classes, const std::vector<std::string>& firstUses)
        : _classes(classes), _firstUses(firstUses.begin(), firstUses.end()) {
        // Static libraries have no type and stay out of the index.
        for (const BoundClass& bound : _classes.GetAll())
            if (bound.GetType()) _byType[bound.GetType()] = &bound;
    }

    std::string Write() {
        const Surface surface = Gather();
        _text = Preamble;
        WriteContents(surface);
        for (const auto& [path, module] : surface.modules) WriteModule(path, module);
        if (!surface.unnamed.empty()) {
            Line("\n## {}\n", UnnamedHeading);
            Line("Scripts meet these only as the values that members give.");
            for (const BoundClass* bound : surface.unnamed) WriteClass(*bound);
        }
        // Moved because returning a member would copy it; another call starts again from the
        // preamble.
        return std::move(_text);
    }

private:
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        _text += fmt::format(format, std::forward<Args>(args)...);
        _text += '\n';
    }

    // Indexing the module map creates a missing module, and with it a section. So the conditions
    // come before the lookups: a module with nothing to show must not get a heading.
    Surface Gather() const {
        Surface surface;
        for (const BoundClass& bound : _classes.GetAll()) {
            if (!bound.GetPath().empty()) {
                surface.modules[std::string(ModuleOf(bound.GetPath()))].classes.push_back(&bound);
            } else if (!DelegateConstructorOf(bound.GetType())) {
                // A delegate type without a path is left out here if it has a constructor, since
                // it gets a row among the delegates of a module instead.
                surface.unnamed.push_back(&bound);
            }
        }
        // Delegate constructors can stand among the module's functions. If there is nothing else,
        // the module counts as having none, because WriteMembers would write a table header
        // without rows.
        for (const auto& [path, functions] : _classes.GetModuleFunctions())
            if (std::ranges::any_of(functions.GetMembers(),
                                    [&](const auto& entry) { return !IsDelegate(entry.first, path); }))
                surface.modules[path].functions = &functions;
        for (const auto& [type, delegate] : _classes.GetDelegateTypes())
            if (!delegate.constructor.empty())
                surface.modules[std::string(ModuleOf(delegate.constructor))].delegates.emplace_back(type, &delegate);
        for (const auto& [path, table] : _classes.GetLuaTables())
            surface.modules[std::string(ModuleOf(path))].luaTables.emplace_back(path, &table);

        const auto byPath = [](const BoundClass* a, const BoundClass* b) { return a->GetPath() < b->GetPath(); };
        // Sorting by name makes the text independent of the order in which the registry yields
        // classes and delegates.
        for (auto& [path, module] : surface.modules) {
            std::ranges::sort(module.classes, byPath);
            std::ranges::sort(module.delegates, {}, [](const auto& entry) { return entry.second->constructor; });
        }
        std::ranges::sort(surface.unnamed, {}, &BoundClass::GetName);
        return surface;
    }

    // The delegate types are keyed by type, so a name is found by rebuilding its path and
    // comparing it with each constructor: `Action` in `Engine.Events` is looked for as
    // `Engine.Events.Action`.
    bool IsDelegate(std::string_view name, std::string_view module) const {
        const std::string path = module.empty() ? std::string(name) : fmt::format("{}.{}", module, name);
        return std::ranges::any_of(_classes.GetDelegateTypes(),
                                   [&](const auto& entry) { return entry.second.constructor == path; });
    }

    /// Null for what is no delegate type, or one that scripts cannot make.
    const std::string* DelegateConstructorOf(const Type* type) const {
        const auto found = _classes.GetDelegateTypes().find(type);
        if (found == _classes.GetDelegateTypes().end() || found->second.constructor.empty()) return nullptr;
        return &found->second.constructor;
    }

    // A link shows the short name but leads to the anchor of the full path, since that is the text
    // of the heading. Functions and delegates have no headings of their own and so no links.
    void WriteContents(const Surface& surface) {
        Line("\n## Contents\n");
        for (const auto& [path, module] : surface.modules) {
            std::vector<std::string> links;
            for (const auto& [table, _] : module.luaTables)
                links.push_back(fmt::format("[{}](#{})", ShortName(table), Anchor(table)));
            for (const BoundClass* bound : module.classes)
                links.push_back(fmt::format("[{}](#{})", ShortName(bound->GetPath()), Anchor(bound->GetPath())));
            Line("- [{}](#{}){}{}", ModuleHeading(path), Anchor(ModuleHeading(path)), links.empty() ? "" : ": ",
                 fmt::join(links, ", "));
        }
        if (!surface.unnamed.empty()) Line("- [{}](#{})", UnnamedHeading, Anchor(UnnamedHeading));
    }

    void WriteModule(std::string_view path, const Surface::Module& module) {
        Line("\n## {}", ModuleHeading(path));
        if (module.functions) {
            Line("\nFunctions of the module:");
            // The filter hides the delegate constructors, which WriteDelegates lists. Gather has
            // made sure that at least one row remains.
            WriteMembers(*module.functions, path, [&](std::string_view name) { return !IsDelegate(name, path); });
        }
        if (!module.delegates.empty()) WriteDelegates(module.delegates);
        for (const auto& [path, table] : module.luaTables) WriteLuaTable(path, *table);
        for (const BoundClass* bound : module.classes) WriteClass(*bound);
    }

    void WriteDelegates(const std::vector<std::pair<const Type*, const DelegateType*>>& delegates) {
        Line(
            "\nDelegate types. Each is made by its constructor, `Name(function, table = nil)`, from a Lua function and "
            "a table that the function then gets first, if one is given; the delegate calls the function with its "
            "arguments.\n");
        Line("| delegate type | the function it calls | operators |");
        Line("| --- | --- | --- |");
        for (const auto& [type, delegate] : delegates) {
            std::vector<std::string> operators;
            // Operators come from the class bound for the delegate's type; without such a class
            // the cell stays empty.
            if (const auto found = _byType.find(type); found != _byType.end())
                for (const auto& [member, bound] : found->second->GetMembers())
                    if (Operators.contains(member)) operators.push_back(fmt::format("`{}`", Operators.at(member)));
            Line("| `{}` | `{}` | {} |", delegate->constructor, delegate->signature(_classes),
                 fmt::join(operators, ", "));
        }
    }

    void WriteClass(const BoundClass& bound) {
        const bool hasTable = !bound.GetPath().empty();
        Line("\n### `{}`\n", hasTable ? bound.GetPath() : bound.GetName());
        Line("{}", Summary(bound));
        // Forms are written as calls on the short name. A class without a path has no name that a
        // script could write, so `object` takes its place.
        WriteMembers(bound, hasTable ? ShortName(bound.GetPath()) : "object", [](std::string_view) { return true; });
    }

    void WriteLuaTable(std::string_view path, const LuaTable& table) {
        Line("\n### `{}`\n", path);
        Line("A table that the client's own Lua code makes. {}", table.summary);
        WriteMembers(table.members, ShortName(path), [](std::string_view) { return true; });
    }

    std::string_view KindOf(const BoundClass& bound) const {
        // The null check has to come first, because the IsBox test dereferences the type. The
        // order of the rest decides too: a boxed type with numbered constants is called an
        // enumeration, not a value type.
        if (!bound.GetType()) return "Static library.";
        if (_classes.GetDelegateTypes().contains(bound.GetType())) return "Delegate type.";
        if (IsEnumeration(bound)) return "Enumeration.";
        if (ClassRegistry::IsBox(*bound.GetType())) return "Value type: a copy is passed, not the value itself.";
        return "Class.";
    }

    std::string Summary(const BoundClass& bound) const {
        std::string summary(KindOf(bound));
        std::vector<std::string> bases;
        // Nearest base first; one without a path goes by its name, as in its own heading.
        for (const BoundClass* base = bound.GetBase(); base; base = base->GetBase())
            bases.push_back(fmt::format("`{}`", base->GetPath().empty() ? base->GetName() : base->GetPath()));
        if (!bases.empty()) summary += fmt::format(" Bases: {}.", fmt::join(bases, ", "));
        if (!bound.GetPath().empty() && bound.GetName() != bound.GetPath())
            summary += fmt::format(" Errors name it `{}`.", bound.GetName());
        if (_firstUses.contains(bound.GetPath()))
            summary +=
                fmt::format(" Bound on first use: when a script requires \"{}\", or first meets one.", bound.GetPath());
        return summary;
    }

    bool IsEnumeration(const BoundClass& bound) const {
        return std::ranges::any_of(bound.GetMembers(),
                                   [&](const auto& entry) { return EnumNumber(entry.second).has_value(); });
    }

    /// The number of a value of an enumeration.
    std::optional<int> EnumNumber(const BoundMember& member) const {
        // An enumeration value is an object held as a static constant, without a getter, for which
        // the registry knows a number. `object` is tested first because NumberOf gets it
        // dereferenced.
        const Ref<Object> object = member.GetConstant().As<Object>();
        return object && member.GetKind() == Kind::StaticVariable && !member.GetGetter().invoke
                   ? _classes.NumberOf(*object)
                   : std::nullopt;
    }

    template <class Filter>
    void WriteMembers(const BoundClass& bound, std::string_view caller, Filter shows) {
        if (bound.GetMembers().empty()) return;
        Line("\n| member | kind | forms, or type |");
        Line("| --- | --- | --- |");
        for (const auto& [name, member] : bound.GetMembers())
            if (shows(name)) Line("| `{}` | {} | {} |", name, KindOf(member), Details(member, caller));
    }

    std::string KindOf(const BoundMember& member) const {
        const std::string& name = member.GetName();
        if (member.GetKind() != Kind::Function) {
            // An enumeration value has no getter either, so it must be recognised before the test
            // for a constant.
            if (EnumNumber(member)) return "value";
            if (!member.GetGetter().invoke) return "constant";
            return fmt::format("{}variable, {}", member.GetKind() == Kind::StaticVariable ? "static " : "",
                               member.IsWritable() ? "writable" : "read-only");
        }
        if (name == BoundMember::ConstructorName) return "constructor";
        if (const auto found = Operators.find(name); found != Operators.end())
            return fmt::format("operator `{}`", found->second);
        if (name.starts_with('.')) return "indexer";
        const auto& overloads = member.GetOverloads();
        // Forms called on an object and forms called on the class can share a name. With two forms
        // of which one is a method, the count is 1, neither 0 nor 2, and the kind is `method or
        // function`.
        const auto methods =
            std::ranges::count_if(overloads, [](const auto& overload) { return overload.form.isMethod; });
        return methods == 0 ? "function" : methods == std::ssize(overloads) ? "method" : "method or function";
    }

    std::string Details(const BoundMember& member, std::string_view caller) const {
        if (member.GetKind() == Kind::Function) {
            // A table cell cannot hold a line break, so the forms are joined with a markup break.
            // They keep the order of the overloads, on which the preamble's account of choosing a
            // form rests.
            std::vector<std::string> forms;
            for (const auto& overload : member.GetOverloads())
                forms.push_back(fmt::format("`{}`", FormText(member.GetName(), overload, caller)));
            return fmt::format("{}", fmt::join(forms, "<br>"));
        }
        if (const auto number = EnumNumber(member)) return fmt::format("`{}`", *number);
        if (!member.GetGetter().invoke) {
            const Ref<Object> object = member.GetConstant().As<Object>();
            return fmt::format("`{}`", object ? _classes.NameOf(object->GetType()) : Literal(member.GetConstant()));
        }
        // A getter may come without a describer of its result; the cell is then empty.
        const Describer result = member.GetGetter().result;
        return result ? fmt::format("`{}`", result(_classes)) : "";
    }

    // The object counts in `form.parameters` but not in `form.names`, and defaults belong to the
    // last parameters. The preamble's `ShowAlert` has five parameters with its object, four names
    // and two defaults, so first is 1 and firstDefault is 5 - 2 = 3. The loop starts at `title`
    // with names[0], and i = 3 writes `onCloseAction` with names[2] and defaults[0].
    std::string FormText(std::string_view name, const BoundMember::Overload& overload, std::string_view caller) const {
        const Form& form = overload.form;
        const bool onObject = form.isMethod && !form.parameters.empty();
        const std::size_t first = onObject ? 1 : 0;
        // Defaults must not outnumber parameters: the unsigned difference would wrap and no
        // default would be written.
        const std::size_t firstDefault = form.parameters.size() - overload.defaults.size();
        std::vector<std::string> given;
        for (std::size_t i = first; i < form.parameters.size(); ++i) {
            std::string parameter = form.parameters[i](_classes);
            // Parameters beyond the given names show their type alone.
            if (i - first < form.names.size()) parameter = fmt::format("{}: {}", form.names[i - first], parameter);
            if (i >= firstDefault) parameter += " = " + Literal(overload.defaults[i - firstDefault]);
            given.push_back(std::move(parameter));
        }
        const std::string result = form.result ? " -> " + form.result(_classes) : "";

        // Brackets need exactly one value to read and two to write; a form with any other count is
        // written as an ordinary call below.
        if (name == ".geti" && given.size() == 1) return fmt::format("{}[{}]{}", caller, given[0], result);
        if (name == ".seti" && given.size() == 2) return fmt::format("{}[{}] = {}", caller, given[0], given[1]);
        if (Operators.contains(name)) {
            // An operator's form has no caller in front, so the object, skipped by the loop, is
            // put back as the first operand.
            if (onObject) given.insert(given.begin(), fmt::format("self: {}", form.parameters[0](_classes)));
            return fmt::format("{}({}){}", name, fmt::join(given, ", "), result);
        }
        return fmt::format("{}{}{}({}){}", caller, onObject ? ":" : ".", name, fmt::join(given, ", "), result);
    }

    /// As a script would write the value.
    std::string Literal(const Value& value) const {
        if (value.IsNone()) return "nil";
        if (const auto* flag = value.If<bool>()) return *flag ? "true" : "false";
        // fmt writes the fewest digits that read back as the same float, so 0.1f gives 0.1.
        if (const auto* number = value.If<float>()) return fmt::format("{}", *number);
        if (const auto* text = value.If<std::string>()) return Quoted(*text);
        if (const auto* bytes = value.If<Bytes>()) return Quoted(AsText(*bytes));
        if (const auto* vector = value.If<Vector2>())
            return fmt::format("{}.New({}, {})", NameForScripts(_classes, TypeOf<Boxed<Vector2>>()), vector->x,
                               vector->y);
        if (const auto* vector = value.If<Vector3>())
            return fmt::format("{}.New({}, {}, {})", NameForScripts(_classes, TypeOf<Boxed<Vector3>>()), vector->x,
                               vector->y, vector->z);
        if (const Ref<Object> object = value.As<Object>()) return ObjectLiteral(*object);
        // Relies on the branches above having taken every kind that is not a number, so a new kind
        // of Value needs its own branch before this line.
        return fmt::format("{}", *value.AsNumber());
    }

    /// The constant that holds the same, such as a value of an enumeration, or else the object's text.
    std::string ObjectLiteral(const Object& object) const {
        // The object's own class is searched first, so that an equal constant in another class
        // does not take its place. The search through all classes then covers constants kept
        // outside the class of their type.
        const auto own = _byType.find(&object.GetType());
        if (own != _byType.end())
            if (const std::string name = ConstantEqualTo(*own->second, object); !name.empty()) return name;
        for (const BoundClass& bound : _classes.GetAll())
            if (const std::string name = ConstantEqualTo(bound, object); !name.empty()) return name;
        return object.ToString();
    }

    static std::string ConstantEqualTo(const BoundClass& bound, const Object& object) {
        // A constant of a class without a path has no name that a script could write.
        if (bound.GetPath().empty()) return {};
        for (const auto& [name, member] : bound.GetMembers()) {
            const Ref<Object> constant = member.GetConstant().As<Object>();
            // Compared with Equals, not by address, so a separate object with the same value
            // matches too. Members with a getter are variables and are passed over; the first
            // match in member order wins.
            if (constant && !member.GetGetter().invoke && constant->Equals(object))
                return fmt::format("{}.{}", bound.GetPath(), name);
        }
        return {};
    }

    const ClassRegistry& _classes;
    std::set<std::string, std::less<>> _firstUses;
    // Keyed by the address of the type; the classes belong to the registry.
    std::unordered_map<const Type*, const BoundClass*> _byType;
    std::string _text;
};

}  // namespace

// The paths are stored before any of them is required, so Summary can still tell which classes
// were bound on first use. They are read through `_classes`, which therefore has to be declared
// before `_firstUses`.
ApiReference::ApiReference(LuaState& lua) : _classes(lua.GetClasses()), _firstUses(_classes.GetFirstUsePaths()) {
    for (const std::string& path : _firstUses) lua.Run(fmt::format("require({})", Quoted(path)));
    DescribeScriptRoutines(lua);
    ScriptLooper::Describe(lua);
}

std::string ApiReference::Write() const {
    return Writer(_classes, _firstUses).Write();
}

}  // namespace Api
