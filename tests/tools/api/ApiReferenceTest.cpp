/*
 * Checks the Markdown reference that ApiReference writes about what is bound to a Lua state. The
 * ZooReference tests bind a small invented module, so that the exact row for each kind of member
 * is known beforehand. The ClientReference tests take the bindings of BoundLuaTest, hold the text
 * against the class registry itself and then against the output of the command-line tool. Both
 * fixtures cut out one section by its heading, so that a row counts only in the place where it
 * belongs.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "api/ApiReference.h"
#include "engine/script/ScriptDelegate.h"
#include "engine/script/binding/ClassRegistry.h"
#include "engine/system/files/Files.h"
#include "support/BoundLuaTest.h"
#include "support/TempFolder.h"

namespace Api {
namespace {

using namespace Engine;
using testing::HasSubstr, testing::Not;

// Wild is 5 and not 1, so that a reference that wrote positions instead of values would be
// noticed.
enum class Mood { Calm, Wild = 5 };

// The argument only picks the overload by its type. The array is static because the span that is
// returned merely points to it.
std::span<const EnumEntry> EnumEntries(Mood) {
    static constexpr EnumEntry Entries[]{{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};
    return Entries;
}

class Animal : public Object {
public:
    static inline int limit = 3;

    std::string Speak() const { return "..."; }

    int legs = 4;
};

class Dog : public Animal {
public:
    explicit Dog(std::string name) : name(std::move(name)) {}

    std::string name;
};

class Cage : public Object {};

using Judge = Delegate<int(const std::string&)>;
using Whistle = TaggedDelegate<struct WhistleTag, void(const Ref<Dog>&)>;

// Dog is bound before its base Animal, and Cage last, so the order of binding differs from the
// sorted order that the tests expect.
void BindZoo(LuaState& lua) {
    lua.SetModule("Zoo");
    // A default belongs to the last parameters: 0.5 goes to delay, while whistle stays required.
    lua.Class<Dog, Animal>("Dog")
        .Constructor(New<std::string>(), Names("name"), Defaults("Rex"))
        .Method(
            "Fetch", [](Dog&, const Whistle&, float) {}, Names("whistle", "delay"), Defaults(0.5f));
    // Pick is bound twice to get one row with two forms. The indexer is expected under `.geti` and
    // `.seti`, and also as the method GetItem.
    lua.Class<Animal>("Animal")
        .Constructor(New<>())
        .Method("Speak", &Animal::Speak)
        .NumberIndexer([](const Animal&, int) { return 1; }, [](Animal&, int, int) {}, Names("place"))
        .Method(
            "Pick", [](Animal&, int) {}, Names("count"))
        .Method(
            "Pick", [](Animal&, int, const std::string&) { return true; }, Names("count", "kind"))
        .Method(
            "Ask", [](Animal& self, const Judge& judge) { return judge(self.Speak()); }, Names("judge"))
        .Function(
            "Count", [](Mood) { return 2; }, Names("mood"), Defaults(Mood::Wild))
        .Function(
            "__add", [](const Animal&, int) { return std::pair(1, std::string("two")); }, Names("a", "b"))
        .Field("legs", &Animal::legs)
        .Property("age", [](const Animal&) { return 1.5; })
        .StaticField("limit", &Animal::limit)
        .Constant("Kingdom", 1);
    // Comes after Count, whose default is a Mood; the row must nevertheless name it as
    // Zoo.Mood.Wild.
    lua.Enumeration<Mood>("Mood");
    // No script requires Zoo.Cage in these tests, yet its section has to list Open.
    lua.OnFirstUse<Cage>("Zoo.Cage", [](LuaState& state) { state.Class<Cage>("Cage").Method("Open", [](Cage&) {}); });
    // Judge gets no constructor and is therefore expected in a section headed by its signature.
    // Whistle gets one below, and is expected as a table row under the name Zoo.Whistle.
    ScriptDelegate<Judge>::Register(lua);
    ScriptDelegate<Whistle>::Register(lua);
    ScriptDelegate<Whistle>::AddConstructor(lua, "Whistle");
    // With the module's name cleared, the library is headed `Keeper` and not `Zoo.Keeper`.
    lua.SetModule("");
    lua.Library("Keeper").Function(
        "Feed", [](const Variadic<Value>&) {}, Names("food"));
}

class ZooReference : public Testing::LuaTest {
protected:
    ZooReference() { BindZoo(*lua); }

    /// The lines of the class's section, from its heading to the next one.
    static std::string SectionOf(const std::string& text, const std::string& heading) {
        // The newlines and backticks make the heading fill its whole line, so a longer name that
        // starts the same does not match.
        const std::size_t start = text.find(fmt::format("\n### `{}`\n", heading));
        if (start == std::string::npos) return "";
        // The search starts one further on, or it would find the newline before this very heading.
        // For the last section it finds nothing, and substr cuts the huge length down to the end
        // of the text.
        return text.substr(start, text.find("\n#", start + 1) - start);
    }
};

// The rows are compared as whole strings, so a change to the table's layout has to be made here as
// well.
TEST_F(ZooReference, GivesEachFormItsParametersNamesTypesAndDefaultsAndEachVariableItsType) {
    const std::string text = ApiReference(*lua).Write();

    const std::string animal = SectionOf(text, "Zoo.Animal");
    EXPECT_THAT(animal, HasSubstr("\nClass. Bases: `System.Object`.\n"));
    for (const char* row : {
             "| `New` | constructor | `Animal.New() -> Zoo.Animal` |",
             "| `Speak` | method | `Animal:Speak() -> string` |",
             "| `Pick` | method | `Animal:Pick(count: integer)`<br>`Animal:Pick(count: integer, kind: string) -> "
             "boolean` |",
             "| `Ask` | method | `Animal:Ask(judge: function(string) -> integer) -> integer` |",
             "| `Count` | function | `Animal.Count(mood: Zoo.Mood = Zoo.Mood.Wild) -> integer` |",
             "| `__add` | operator `a + b` | `__add(a: Zoo.Animal, b: integer) -> integer, string` |",
             "| `.geti` | indexer | `Animal[place: integer] -> integer` |",
             "| `.seti` | indexer | `Animal[place: integer] = value: integer` |",
             "| `GetItem` | method | `Animal:GetItem(place: integer) -> integer` |",
             "| `legs` | variable, writable | `integer` |",
             "| `age` | variable, read-only | `number` |",
             "| `limit` | static variable, writable | `integer` |",
             "| `Kingdom` | constant | `1` |",
         })
        EXPECT_THAT(animal, HasSubstr(row));

    const std::string dog = SectionOf(text, "Zoo.Dog");
    // Bases are listed from the nearest to the farthest. System.Object appears although BindZoo
    // never names it.
    EXPECT_THAT(dog, HasSubstr("\nClass. Bases: `Zoo.Animal`, `System.Object`.\n"));
    EXPECT_THAT(dog, HasSubstr("| `New` | constructor | `Dog.New(name: string = \"Rex\") -> Zoo.Dog` |"));
    EXPECT_THAT(dog, HasSubstr("| `Fetch` | method | `Dog:Fetch(whistle: Zoo.Whistle, delay: number = 0.5)` |"));

    EXPECT_THAT(SectionOf(text, "Zoo.Mood"), HasSubstr("\nEnumeration."));
    EXPECT_THAT(SectionOf(text, "Zoo.Mood"), HasSubstr("| `Wild` | value | `5` |"));
    EXPECT_THAT(SectionOf(text, "Zoo.Cage"), HasSubstr("Bound on first use: when a script requires \"Zoo.Cage\""));
    EXPECT_THAT(SectionOf(text, "Zoo.Cage"), HasSubstr("| `Open` | method | `Cage:Open()` |"));
    EXPECT_THAT(SectionOf(text, "Keeper"), HasSubstr("\nStatic library.\n"));
    EXPECT_THAT(SectionOf(text, "Keeper"), HasSubstr("| `Feed` | function | `Keeper.Feed(food: any...)` |"));
    EXPECT_THAT(text, HasSubstr("| `Zoo.Whistle` | `function(Zoo.Dog)` | `a + b`, `a - b` |"));
    EXPECT_THAT(SectionOf(text, "function(string) -> integer"), HasSubstr("\nDelegate type."));
}

TEST_F(ZooReference, SortsModulesClassesAndMembersAndWritesTheSameTwice) {
    const std::string text = ApiReference(*lua).Write();
    // Compares first occurrences. The headings are passed with their hashes and newlines, which
    // the links in the list of contents do not have.
    const auto before = [&](const std::string& first, const std::string& second) {
        const std::size_t at = text.find(first);
        return at != std::string::npos && at < text.find(second);
    };

    EXPECT_TRUE(before("\n## The global table\n", "\n## Module `System`\n"));
    EXPECT_TRUE(before("\n## Module `System`\n", "\n## Module `Zoo`\n"));
    EXPECT_TRUE(before("\n### `Zoo.Animal`\n", "\n### `Zoo.Cage`\n"));
    EXPECT_TRUE(before("\n### `Zoo.Cage`\n", "\n### `Zoo.Dog`\n"));
    EXPECT_TRUE(before("| `Ask` |", "| `Count` |"));
    // Members are sorted by character code, where capitals come before small letters.
    EXPECT_TRUE(before("| `Speak` |", "| `age` |"));
    // The link targets are the headings in small letters without their dots: Zoo.Animal becomes
    // zooanimal.
    EXPECT_THAT(text,
                HasSubstr("- [Module `Zoo`](#module-zoo): [Animal](#zooanimal), [Cage](#zoocage), [Dog](#zoodog)"));

    // A second state has its objects at other addresses, so an order that depended on pointers
    // could show up as a difference.
    const auto other = Make<LuaState>();
    BindZoo(*other);
    EXPECT_EQ(ApiReference(*other).Write(), text);
}

class ClientReference : public Testing::BoundLuaTest {
protected:
    // The base fixture is built before this member, so the bindings are complete when the text is
    // written.
    const std::string text = ApiReference(*lua).Write();

    /// From the heading to the next heading.
    std::string SectionOf(std::string_view heading) const {
        // Unlike the one in ZooReference, this takes the heading with its hashes, so it finds
        // modules as well as classes.
        const std::size_t start = text.find(fmt::format("\n{}\n", heading));
        if (start == std::string::npos) return "";
        return text.substr(start, text.find("\n#", start + 1) - start);
    }

    /// Each member has a row with as many forms as it has overloads.
    void ExpectRows(const std::string& section, const BoundClass& bound, std::string_view where) const {
        for (const auto& [name, member] : bound.GetMembers()) {
            // A delegate type with a constructor is a member by path only, such as
            // Halvane.EventListener.Delegate. Its row stands in the table of delegates, so the
            // whole text is searched and not the section.
            if (ClassRegistry::DelegateType const* delegate = DelegateAt(fmt::format("{}.{}", where, name))) {
                EXPECT_THAT(text, HasSubstr(fmt::format("| `{}` | `", delegate->constructor)));
                continue;
            }
            // The newline ties the name to the first column, so that a mention inside another row
            // does not count.
            const std::string start = fmt::format("\n| `{}` | ", name);
            const std::size_t row = section.find(start);
            ASSERT_NE(row, std::string::npos) << where << " has no row for " << name;
            // Only functions have overloads; for the other kinds the row itself is enough.
            if (member.GetKind() != BoundMember::Kind::Function) continue;
            // A method's first parameter is the object and has no name: Pick with count and kind
            // has three parameters and two names. The test for an empty list keeps the unsigned
            // size from going below zero.
            for (const auto& [form, defaults] : member.GetOverloads())
                EXPECT_EQ(form.names.size(), form.parameters.size() - (form.isMethod && !form.parameters.empty()))
                    << where << "." << name << " needs a name for each parameter";
            const std::string line = section.substr(row + 1, section.find('\n', row + 1) - row - 1);
            // Counts the breaks between forms and adds one, so a row with a single break has two
            // forms.
            std::size_t forms = 1;
            for (std::size_t at = line.find("`<br>`"); at != std::string::npos; at = line.find("`<br>`", at + 1))
                ++forms;
            EXPECT_EQ(forms, member.GetOverloads().size()) << line;
        }
    }

    const ClassRegistry::DelegateType* DelegateAt(const std::string& path) const {
        // The path always contains a dot, so a delegate type with an empty constructor never
        // matches.
        for (const auto& [type, delegate] : lua->GetClasses().GetDelegateTypes())
            if (delegate.constructor == path) return &delegate;
        return nullptr;
    }
};

TEST_F(ClientReference, HasEveryBoundMemberWithEachOfItsForms) {
    const ClassRegistry& classes = lua->GetClasses();
    int classTables = 0;
    for (const BoundClass& bound : classes.GetAll()) {
        // A delegate type that has a constructor but no path of its own gets a table row instead
        // of a section, and is skipped here.
        if (bound.GetPath().empty() && classes.GetDelegateTypes().contains(bound.GetType()) &&
            !classes.GetDelegateTypes().at(bound.GetType()).constructor.empty())
            continue;
        // A class without a path is headed by its name alone, as a delegate type without a
        // constructor is.
        const std::string& heading = bound.GetPath().empty() ? bound.GetName() : bound.GetPath();
        const std::string section = SectionOf(fmt::format("### `{}`", heading));
        ASSERT_FALSE(section.empty()) << heading;
        ExpectRows(section, bound, heading);
        // Adds one for each class that has a path.
        classTables += !bound.GetPath().empty();
    }
    for (const auto& [module, functions] : classes.GetModuleFunctions())
        ExpectRows(SectionOf(fmt::format("## Module `{}`", module)), functions, module);

    // Only a lower bound, so new classes need no change here; it keeps the loop above from passing
    // on a nearly empty registry.
    EXPECT_GT(classTables, 190);
    int delegateTypes = 0;
    for (const auto& [type, delegate] : classes.GetDelegateTypes()) delegateTypes += !delegate.constructor.empty();
    // An exact count: whoever binds or removes a delegate type with a constructor must adjust it.
    EXPECT_EQ(delegateTypes, 68);
    EXPECT_THAT(text, Not(HasSubstr("TaggedDelegate")));
}

// Spot checks on real bindings. Names, defaults and overloads are spelled out, so a change to one
// of these signatures in the bindings has to be repeated here.
TEST_F(ClientReference, ShowsAPopupsFormsAtAGlance) {
    const std::string popups = SectionOf("### `Tovarin.Qor.PopupManager`");
    for (const char* row : {
             "| `ShowAlert` | method | `PopupManager:ShowAlert(title: string, message: string, onCloseAction: "
             "Engine.Events.Action = nil, closeText: string = nil)` |",
             "| `ShowHelp` | method | `PopupManager:ShowHelp(module: string)`<br>`PopupManager:ShowHelp(title: string, "
             "content: string)` |",
             "| `ShowMask` | method | `PopupManager:ShowMask(closeDelay: number = 0.8, visible: boolean = false)` |",
         })
        EXPECT_THAT(popups, HasSubstr(row));
    EXPECT_THAT(SectionOf("### `Tovarin.Qor.LuaManager`"),
                HasSubstr("| `OpenPanel` | method | `LuaManager:OpenPanel(panel: string, monopoly: boolean = false, "
                          "callback: Engine.Events.Action = nil, parentPanel: string = nil, closeBrothers: boolean = "
                          "true)` |"));
    EXPECT_THAT(SectionOf("### `Halvane.LanguageManager`"),
                HasSubstr("| `SetLanguage` | method | `LanguageManager:SetLanguage(language: string, callback: "
                          "Engine.Events.Action = nil, forceReload: boolean = false)` |"));
    EXPECT_THAT(SectionOf("### `Halvane.SingletonMono_Tovarin_Qor_PopupManager`"),
                HasSubstr("| `Instance` | static variable, read-only | `Tovarin.Qor.PopupManager` |"));
    EXPECT_THAT(SectionOf("### `Engine.RigidBody`"), HasSubstr("Bound on first use"));
    EXPECT_THAT(text, HasSubstr("| `Halvane.EventListener.Delegate` | `function(Halvane.IEvent)` |"));
}

// These tables come from Lua code and not from bound C++ classes, so the loop over the registry
// does not vouch for them.
TEST_F(ClientReference, ListsWhatTheClientsOwnLuaCodeMakes) {
    const std::string routine = SectionOf("### `Engine.Routine`");
    EXPECT_THAT(routine, HasSubstr("\nA table that the client's own Lua code makes."));
    for (const char* row : {
             "| `Start` | function | `Routine.Start(body: function, arguments: any...) -> coroutine` |",
             "| `Stop` | function | `Routine.Stop(routine: coroutine)` |",
             "| `WaitSeconds` | function | `Routine.WaitSeconds(seconds: number)` |",
             "| `WaitFrames` | function | `Routine.WaitFrames(count: integer = 1)` |",
             "| `WaitFixedStep` | function | `Routine.WaitFixedStep()` |",
             "| `WaitEndOfFrame` | function | `Routine.WaitEndOfFrame()` |",
             "| `WaitFor` | function | `Routine.WaitFor(operation: Engine.Operation)` |",
         })
        EXPECT_THAT(routine, HasSubstr(row));
    const std::string beats = SectionOf("### `Engine.Beats`");
    for (const char* beat : {"FixedStep", "Frame", "LateFrame"})
        EXPECT_THAT(beats, HasSubstr(fmt::format("| `{}` | variable, writable | `Engine.ScriptBeat` |", beat)));
    // The method is written on `object`, not on the name of the class.
    EXPECT_THAT(SectionOf("### `Engine.ScriptBeat`"),
                HasSubstr("| `Add` | method | `object:Add(function: function, self: table = nil)` |"));
    EXPECT_THAT(text, HasSubstr("[Beats](#enginebeats), [Routine](#engineroutine)"));
}

// The tool runs as a process of its own and must write exactly the text that this process made, so
// both have to bind the same things.
TEST_F(ClientReference, IsWhatTheProgramWrites) {
    const Testing::TempFolder folder;
    // The single quotes keep paths with spaces in one piece for the shell.
    const std::string command = fmt::format("'{}' --output '{}'", API_TOOL, (folder / "api.md").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::ReadText(folder / "api.md"), text);

    // A shortened option must be refused and not taken for `--output`. The message has to name it
    // and fill exactly one line.
    const std::string wrong = fmt::format("'{}' --out x 2>'{}'", API_TOOL, (folder / "errors").string());
    EXPECT_NE(std::system(wrong.c_str()), 0);
    const std::string errors = Files::ReadText(folder / "errors");
    EXPECT_THAT(errors, HasSubstr("--out"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

}  // namespace
}  // namespace Api
