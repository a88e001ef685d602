/*
 * Checks how C++ classes, functions, enumerations and delegates appear to Lua scripts, and how
 * values, errors and lifetimes cross between the two. Compile-time assertions come first and
 * settle which declarations build at all. The Binding fixture then registers a small family of
 * animals in the module Zoo and puts the classes and one dog into globals. Its tests mostly add
 * functions to a library table, run short scripts and compare the results or the error as text.
 * The last test stands apart, because it needs a fresh Lua state for every round.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Error.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScriptDelegate.h"
#include "support/LuaTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Judge = Delegate<int(const std::string&)>;

// The gap between the numbers lets the tests tell a value's number from its place in the list.
enum class Mood { Calm, Wild = 5 };

// The unnamed parameter only selects the overload for this enumeration. The entries are static
// because the returned span does not own them.
std::span<const EnumEntry> EnumEntries(Mood) {
    static constexpr EnumEntry Entries[]{{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};
    return Entries;
}

// Not an Object and never bound as a class, so a script can reach it only through an object that
// implements it.
class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string GetName() const = 0;
};

class Animal : public Object {
public:
    // Counts the live animals of every class, which lets a test see when Lua has let the last one
    // go.
    static inline int count = 0;
    static inline int limit = 3;

    Animal() { ++count; }
    ~Animal() override { --count; }

    virtual std::string Speak() const { return "..."; }

    int legs = 4;
    Mood mood = Mood::Calm;
    // Holds whatever a script stores, so writing and reading it carries a value into C++ and back.
    Value toy;
    Judge judge;
};

class Dog : public Animal, public virtual INamed {
public:
    explicit Dog(std::string name) : _name(std::move(name)) {}

    std::string GetName() const override { return _name; }
    std::string Speak() const override { return "woof"; }

private:
    std::string _name;
};

// The fixture does not bind this class, so scripts see a Puppy through Dog, its nearest bound
// base.
class Puppy : public Dog {
public:
    Puppy() : Dog("pup") {}
};

class Cat : public Animal {};

// Each parameter that a script passes has one name, which the reference writes; without one, or with one too many, a
// binding does not build.
template <class Callable, class... Rest>
concept BindsAsMethod = requires(ClassTable<Dog> table, Callable callable, Rest... rest) {
    table.Method("Do", callable, rest...);
};

// Unlike a method, a function has no self: a leading Dog& is an ordinary parameter and needs a
// name too.
template <class Callable, class... Rest>
concept BindsAsFunction = requires(ClassTable<Dog> table, Callable callable, Rest... rest) {
    table.Function("Do", callable, rest...);
};

template <class Signature, class... Rest>
concept BindsAsConstructor = requires(ClassTable<Dog> table, Rest... rest) {
    table.Constructor(Signature(), rest...);
};

using OneName = ParameterNames<1>;
using TwoNames = ParameterNames<2>;
using OnDog = void (*)(Dog&, int);
// A closure, not a function pointer, so its parameters have to be read from its call operator.
inline constexpr auto Fetch = [](Dog&, const std::string&) {};

static_assert(BindsAsMethod<decltype(&Dog::GetName)> && !BindsAsMethod<decltype(&Dog::GetName), OneName>);
// Dog& is self and goes unnamed, which leaves one name for the int. Defaults do not stand in for
// it, and two names are one too many.
static_assert(!BindsAsMethod<OnDog> && !BindsAsMethod<OnDog, Defaults> && !BindsAsMethod<OnDog, TwoNames>);
static_assert(BindsAsMethod<OnDog, OneName> && BindsAsMethod<OnDog, OneName, Defaults>);
static_assert(BindsAsMethod<decltype(Fetch), OneName> && !BindsAsMethod<decltype(Fetch)>);
static_assert(BindsAsFunction<OnDog, TwoNames> && !BindsAsFunction<OnDog, OneName>);
// A variadic tail takes one name however many values it receives, and an ignored parameter still
// takes one, since the caller passes something in its place.
static_assert(BindsAsFunction<void (*)(int, const Variadic<Value>&), TwoNames>);
static_assert(BindsAsFunction<void (*)(int, Ignored), TwoNames> && !BindsAsFunction<void (*)(int, Ignored), OneName>);
static_assert(BindsAsConstructor<New<>> && !BindsAsConstructor<New<>, OneName>);
static_assert(!BindsAsConstructor<New<std::string>> && BindsAsConstructor<New<std::string>, OneName, Defaults>);
static_assert(!BindsAsConstructor<New<std::string>, TwoNames>);
// A name may start with an underscore and hold digits later on, but may not start with a digit, be
// empty or repeat.
static_assert(Naming::AreDistinctIdentifiers(std::array<std::string_view, 2>{"name", "_size2"}));
static_assert(!Naming::AreDistinctIdentifiers(std::array<std::string_view, 2>{"name", "name"}));
static_assert(!Naming::AreDistinctIdentifiers(std::array<std::string_view, 1>{"2d"}));
static_assert(!Naming::AreDistinctIdentifiers(std::array<std::string_view, 1>{""}));

class Binding : public Testing::LuaTest {
protected:
    Binding() {
        lua->SetModule("Zoo");
        // Dog is bound before its base Animal, so the lookup of inherited members must not depend
        // on the order of registration.
        lua->Class<Dog, Animal>("Dog")
            .Constructor(New<std::string>(), Names("name"), Defaults("Rex"))
            .Method("GetName", &Dog::GetName);
        // Ask adds 100 exclamation marks to what the animal says, so a judge that measures the
        // text gets 4 + 100 = 104 for "woof". The getter of age throws, to show how a C++
        // exception reaches a script.
        lua->Class<Animal>("Animal")
            .Constructor(New<>())
            .Method("Speak", &Animal::Speak)
            .Method(
                "Ask", [](Animal& self, const Judge& judge) { return judge(self.Speak() + std::string(100, '!')); },
                Names("judge"))
            .Field("legs", &Animal::legs)
            .Field("mood", &Animal::mood)
            .Field("toy", &Animal::toy)
            .Field("judge", &Animal::judge)
            .Property("age", [](const Animal&) -> int { throw Error("nobody knows"); })
            .StaticField("limit", &Animal::limit)
            .Constant("Kingdom", 1);
        lua->Enumeration<Mood>("Mood");
        // A delegate type must be registered before a Lua function can become one; Action is left
        // out, and a later test relies on that.
        ScriptDelegate<Judge>::Register(*lua);
        lua->Function("Judge", ScriptDelegate<Judge>::Around, Names("function", "self"));
        lua->Run("Animal, Dog, Mood, Judge = Zoo.Animal, Zoo.Dog, Zoo.Mood, Zoo.Judge; dog = Dog.New()");
    }

    // The module is changed before the table is opened, so that messages say Lib.Pick, without the
    // Zoo prefix that the classes carry.
    ClassTable<Object> Library() {
        lua->SetModule("");
        return lua->Library("Lib");
    }
};

TEST_F(Binding, ShowsMembersThroughBasesAndInterfaces) {
    Library()
        .Function(
            "Name", [](const Ref<INamed>& named) { return named ? named->GetName() : "none"; }, Names("named"))
        .Function("Adopt", []() -> Ref<INamed> { return Make<Puppy>(); });
    // Numbers written to an int field are cut, so 3.9 becomes 3. Statics written through Dog land
    // in Animal's one variable. That variable belongs to C++ and outlives the Lua state, so
    // another test that reads limit should set it first.
    ExpectResults({
        {"dog:Speak(), Animal.Speak(dog), dog.legs, dog.missing", "woof, woof, 4, nil"},
        {"dog.legs = 3.9; return dog.legs", "3"},
        {"Dog.limit = 7; return Animal.limit, dog.limit, Dog.Kingdom", "7, 7, 1"},
        {"Lib.Name(dog), Lib.Name(nil), Lib.Adopt():GetName()", "Rex, none, pup"},
        {"tostring(Lib.Adopt()), Lib.Adopt():GetType():IsA(Dog)", "Engine.Puppy, true"},
        {"dog:GetType() == System.Type.Of(Dog)", "true"},
    });
}

TEST_F(Binding, WordsItsErrors) {
    Library()
        .Function(
            "Pick", [](int) {}, Names("a"))
        .Function(
            "Pick", [](int, int) {}, Names("a", "b"));
    // Counts and positions include self: dog:Speak(1, 2) passes three arguments, and the value
    // assigned to a field is argument 2. Messages about members name the class that declares them,
    // hence Zoo.Animal.age for a dog, while an unknown member names the object's own class.
    ExpectResults({
        {"Lib.Pick(1, 2, 3)", "error: invalid arguments to method: Lib.Pick"},
        {"Animal.New(1)", "error: invalid arguments to ctor method: Zoo.Animal.New"},
        {"Dog.legs", "error: attempt to index legs on a nil value"},
        {"Dog.legs = 1", "error: attempt to index legs on a nil value"},
        {"dog:Speak(1, 2)", "error: no overload for method takes '3' arguments"},
        {"dog.age", "error: nobody knows"},
        {"dog.age = 1", "error: Zoo.Animal.age cannot be assigned"},
        {"Dog.Kingdom = 2", "error: Zoo.Animal.Kingdom cannot be assigned"},
        {"Dog.Speak = Dog.Speak", "error: Zoo.Animal.Speak cannot be assigned"},
        {"dog.tail = 1", "error: Zoo.Dog has no variable tail"},
        {"dog.legs = {}", "error: bad argument #2: number expected, got table"},
        {"Dog.GetName(Animal.New())", "error: bad argument #1: Zoo.Dog expected, got Zoo.Animal"},
        {"Dog.GetName(io.stdout)", "error: bad argument #1: Zoo.Dog expected, got userdata"},
        {"Animal.Ask(5, 5)", "error: bad argument #1: Zoo.Animal expected, got number"},
        {"dog:Ask(5)", "error: bad argument #2: function(string) -> integer expected, got number"},
    });
    // The call name is static and is appended to messages, so it is cleared again before other
    // tests compare theirs.
    LuaState::SetLastCallName("Shop.Buy");
    ExpectResults({{"dog.mood = 5", "error: bad argument #2: Zoo.Mood expected, got number @ Shop.Buy"}});
    LuaState::SetLastCallName("");
}

TEST_F(Binding, ChoosesOverloadsByCountThenInOrder) {
    // The order of registration matters here: nil fits both a text and a judge, and the text
    // overload wins because it comes first.
    Library()
        .Function(
            "Pick", [](int, const std::string&) { return "text"; }, Names("number", "text"))
        .Function(
            "Pick", [](int, const Judge&) { return "delegate"; }, Names("number", "judge"))
        .Function(
            "Pick", [](int, bool flag, float scale) { return fmt::format("{} {}", flag, scale); },
            Names("number", "flag", "scale"), Defaults(true, 0.5))
        .Function(
            "Join",
            [](const std::string& text, const Variadic<int>& rest) { return text + std::to_string(rest.size()); },
            Names("text", "rest"))
        .Function(
            "Halve", [](int number, Ignored) { return std::pair(number % 2 == 0, number / 2); },
            Names("number", "half"));
    // Pick(1) can only be the third overload, with both defaults. In Pick(1, nil, '2') the nil
    // counts as an argument, so flag is false and not its default of true. Halve returns a pair,
    // which becomes two results, and the nil only fills the ignored place.
    ExpectResults({
        {"Lib.Pick(1), Lib.Pick(1, false), Lib.Pick(1, nil, '2')", "true 0.5, false 0.5, false 2"},
        {"Lib.Pick(1, 'a'), Lib.Pick(1, nil), Lib.Pick('1', Judge(print, nil))", "text, text, delegate"},
        {"Lib.Join('a'), Lib.Join('a', 1, 2)", "a0, a2"},
        {"Lib.Halve(8, nil)", "true, 4"},
    });
    // Among overloads a bare Lua function does not pass for a judge, though Ask, which has no
    // overloads, accepts one.
    ExpectErrors({
        {"Lib.Pick(1, print)", "invalid arguments"},
        {"Lib.Pick({}, 'a')", "bad argument #1"},
        {"Lib.Join(1)", "invalid arguments"},
        {"Lib.Join('a', 1, 'b')", "invalid arguments"},
    });
}

TEST_F(Binding, CarriesEveryKindOfValue) {
    Library()
        .Function(
            "Byte", [](std::uint8_t number) { return number; }, Names("number"))
        .Function(
            "Long", [](std::int64_t number) { return number; }, Names("number"))
        .Function(
            "Bytes", [](Bytes bytes) { return bytes; }, Names("bytes"))
        .Function(
            "Texts", [](std::vector<std::string> texts) { return texts; }, Names("texts"))
        .Function(
            "Maybe", [](std::optional<std::string> text) { return text; }, Names("text"));
    // Keep sends a value through the C++ field toy and hands back what the field returns.
    lua->Run("function Keep(value) dog.toy = value; return dog.toy end; V, R = Engine.Vector3, Engine.Rotation");
    // 300 - 256 = 44, and -1.5 is cut to -1, which is 255 in a byte. 9007199254740993 is 2^53 + 1,
    // which a Lua number cannot hold, so it enters as text and its arithmetic must stay in 64-bit
    // integers. Arrays count from 0: b[1] = 98 turns the zero byte of 'a\0c' into 'b'. Finding
    // Mood.Wild as a table key needs one identical value per enumerator. Color.White is a new copy
    // at each read, so changing c leaves it white.
    ExpectResults({
        {"Lib.Byte(300), Lib.Byte(-1.5)", "44, 255"},
        {"Lib.Long(1704067200000) == 1704067200000", "true"},
        {"local n = Lib.Long('9007199254740993'); return n + 2, n % 10, -n / 3, '#' .. n, Keep(n) == n, n < n + 1",
         "9007199254740995, 3, -3002399751580331, #9007199254740993, true, true"},
        {"local b = Lib.Bytes('a\\0c'); b[1] = 98; return #b, b[0], Keep(b):ToText()", "3, 97, abc"},
        {"local a = Lib.Texts(Lib.Texts({'x', 2})); a.this[0] = 'y'; return a.Length, a[1], a:Unpack()", "2, 2, y, 2"},
        {"Lib.Maybe(nil), Lib.Maybe('')", "nil, "},
        {"local t, co = {}, coroutine.create(print); return Keep(t) == t, Keep(co) == co, Keep(false)",
         "true, true, false"},
        {"dog.mood = Mood.Wild; return dog.mood, ({[Mood.Wild] = 1})[Mood.IntToEnum(5)], Mood.IntToEnum(9)",
         "Wild, 1, 9"},
        {"dog.mood = nil; return dog.mood", "Calm"},
        {"Keep(V.New(1, 2) * 2 + V.Forward), 2 * V.One == V.New(2, 2, 2), V.New(3, 4).length", "(2, 4, 1), true, 5"},
        {"V.Distance(R.FromAngles(0, 90, 0) * V.Forward, V.Right) < 1e-5", "true"},
        {"local c = Engine.Color.White; c.r = 0; return c.r, Engine.Color.White.r, (c * 0.5).g", "0, 1, 0.5"},
    });
    ExpectErrors({
        {"Lib.Bytes('a')[1]", "out of range"},
        {"Lib.Texts({{}})", "string expected"},
        {"Lib.Long('9007199254740993') / 0", "division by zero"},
    });
}

// A finite number is cut toward zero and to the width; one without a whole part reaches no C++ integer.
TEST_F(Binding, CutsAnIntegerParameterToItsWidthAndRefusesANumberThatIsNotFinite) {
    Library()
        .Function(
            "Int", [](int number) { return number; }, Names("number"))
        .Function(
            "Long", [](std::int64_t number) { return number; }, Names("number"));
    // 2^31 is one past the largest int and wraps to the smallest; 2^32 + 7.9 is cut to 2^32 + 7,
    // whose low 32 bits are 7. The text '1e999' overflows to infinity while being read and is
    // refused like the number.
    ExpectResults({
        {"Lib.Int(2 ^ 31), Lib.Int(-2 ^ 31 - 0.5), Lib.Int(2 ^ 32 + 7.9), Lib.Long(-2 ^ 53)",
         "-2147483648, -2147483648, 7, -9007199254740992"},
        {"Lib.Int(0 / 0)", "error: bad argument #1: integer expected, got nan"},
        {"Lib.Int(1 / 0)", "error: bad argument #1: integer expected, got inf"},
        {"Lib.Long(-1 / 0)", "error: bad argument #1: integer expected, got -inf"},
        {"Lib.Long('1e999')", "error: bad argument #1: integer expected, got inf"},
        {"dog.legs = 0 / 0", "error: bad argument #2: integer expected, got nan"},
        {"Mood.IntToEnum(1 / 0)", "error: bad argument #1: integer expected, got inf"},
    });
}

TEST_F(Binding, GivesOneObjectOneValueAndLetsItGo) {
    // rawequal skips __eq, so it proves that both reads give the very same Lua value, not merely
    // an equal one.
    ExpectResults(
        {{"local other = Dog.New(); dog.toy = other; return rawequal(dog.toy, other), dog == other", "true, false"}});
    // The local is gone by now, so only the C++ field keeps the second dog alive through this
    // collection.
    lua->CollectGarbage();
    ExpectResults({{"dog.toy:Speak()", "woof"}});
    lua->Run("dog = nil");
    // Dropping the first dog also drops its toy. What one pass releases through finalisers may
    // need another pass to go.
    lua->CollectGarbage();
    lua->CollectGarbage();
    EXPECT_EQ(Animal::count, 0);
}

TEST_F(Binding, TreatsADestroyedObjectAsNil) {
    lua->Class<SceneObject>("Node").Property("layer", &SceneObject::GetLayer).Method("GetPath", &SceneObject::GetPath);
    const auto node = SceneObject::Create("node");
    SetGlobal("node", node);
    ExpectResults({{"dog.toy = node; return Engine.IsAlive(node), Engine.IsAlive(nil)", "true, false"}});
    // The test's own reference keeps the memory, so what scripts meet here is an object that is
    // destroyed but not yet freed.
    node->DestroyNow();
    // __eq is called by hand because Lua never calls it for operands of different types, so node
    // == nil would not reach it.
    ExpectResults({
        {"Engine.IsAlive(node), dog.toy, Zoo.Node.__eq(node, nil), tostring(node)", "false, nil, true, null"},
        {"node.layer", "error: attempt to index layer on a nil value"},
        {"node:GetPath()", "error: bad argument #1: Zoo.Node expected, got a destroyed Zoo.Node"},
    });
}

TEST_F(Binding, BindsAClassOnFirstUse) {
    // The callback runs only when the class is first needed. Here require triggers it for Puppy
    // and the first object handed to Lua triggers it for Cat; merely reading Zoo.Cat gives nil.
    // Puppy binds no constructor and does not inherit Dog's, so its New is nil.
    lua->OnFirstUse<Cat>("Zoo.Cat", [](LuaState& lua) { lua.Class<Cat, Animal>("Cat").Constant("Lives", 9); });
    lua->OnFirstUse<Puppy>("Zoo.Puppy", [](LuaState& lua) { lua.Class<Puppy, Dog>("Puppy"); });
    ExpectResults(
        {{"Zoo.Cat, Zoo.Puppy", "nil, nil"}, {"require('Zoo.Puppy') == Zoo.Puppy, Zoo.Puppy.New", "true, nil"}});
    SetGlobal("cat", Make<Cat>());
    ExpectResults({{"cat.Lives, cat.legs, require('Zoo.Cat') == Zoo.Cat", "9, 4, true"}});
}

TEST_F(Binding, MakesEqualDelegatesOfOneFunctionAndTable) {
    lua->Run(
        "function Size(text) return #text end; function Own(self, text) return self.n end; a, b = {n = 1}, {n = 2}");
    // Two delegates are equal when both function and table are. Each minus takes away one equal
    // entry: after the first, an Own(a) is left and answers 1; after the second only Size remains
    // and gives 104. Taking away the last entry gives nil, not an empty delegate.
    ExpectResults({
        {"dog:Ask(Size), dog:Ask(Judge(Own, b)), dog:Ask(nil)", "104, 2, 0"},
        {"Judge(Size, nil) == Judge(Size, nil), Judge(Own, a) == Judge(Own, a), Judge(Own, a) == Judge(Own, b)",
         "true, true, false"},
        {"dog.judge = Judge(Own, a) + Size + Judge(Own, a); return dog:Ask(dog.judge - Judge(Own, a))", "1"},
        {"dog:Ask(dog.judge - Judge(Own, a) - Judge(Own, a)), Judge(Size, nil) - Size", "104, nil"},
    });
    Library().Function(
        "Later", [](const Action&) {}, Names("action"));
    // Later ignores its argument, yet the call fails, because the conversion to Action comes
    // before the body.
    ExpectErrors({{"dog:Ask(function() return 'x' end)", "number expected"}, {"Lib.Later(print)", "not register"}});
}

TEST_F(Binding, PassesACallbacksErrorToTheOuterProtectedCall) {
    // The error crosses two C++ calls on its way out; finding the same first and last position
    // proves that the traceback was added once.
    const std::string message = Evaluate("dog:Ask(function() return dog:Ask(function() error('deep') end) end)");
    EXPECT_THAT(message, testing::StartsWith("error: case:1: deep\nstack traceback:"));
    EXPECT_EQ(message.find("stack traceback"), message.rfind("stack traceback"));
    ExpectErrors({
        {"coroutine.wrap(function() dog:Ask(function() error({}) end) end)()", "a table was raised"},
        {"local function again() return dog:Ask(again) end; again()", "nested too deeply"},
        {"coroutine.wrap(function() dog:Ask(coroutine.yield) end)()", "yield"},
    });
    // The state must still be usable after the runaway recursion and the refused yield.
    ExpectResults({{"dog:Ask(function() return 1 end)", "1"}});
}

TEST_F(Binding, LetsReferencesGoOnAnyThreadAndAfterTheState) {
    // The table holds its values weakly, so an entry lasts only while a C++ reference keeps its
    // table alive.
    lua->Run("seen = setmetatable({}, {__mode = 'v'})");
    std::vector<Value> tables;
    tables.reserve(100);
    for (int i = 0; i < 100; ++i) tables.push_back(lua->Run("local t = {}; seen[#seen + 1] = t; return t"));
    lua->CollectGarbage();
    ExpectResults({{"#seen", "100"}});
    // Another thread may drop references but not use them: Get throws there. The main thread keeps
    // running scripts meanwhile, so the releases arrive while the interpreter is busy, and it
    // leaves the vector alone until the join.
    std::thread dropper([&] {
        EXPECT_THROW(tables.front().As<ScriptTable>()->Get(1), Error);
        tables.clear();
    });
    for (int i = 0; i < 100; ++i) lua->Run("return {}");
    dropper.join();
    lua->CollectGarbage();
    ExpectResults({{"next(seen)", "nil"}});

    // The temporary state is gone by the end of this statement. A function does not keep its state
    // alive, so calling it or passing it to another state must throw.
    const auto orphan = Make<LuaState>()->Compile("return 1");
    EXPECT_THROW(orphan->Call(), Error);
    EXPECT_THROW(SetGlobal("orphan", orphan), Error);
}

/// Classes with nothing of their own, told apart by number.
template <int N>
class Plain : public Object {};

template <int... N>
void BindPlainClasses(LuaState& lua, std::integer_sequence<int, N...>) {
    // Turns a number known only at run time into a type: entry N makes a Plain<N>. The unary plus
    // makes each lambda a plain function pointer, so that they share one array type.
    static constexpr std::array<Ref<Object> (*)(), sizeof...(N)> makers{
        +[]() -> Ref<Object> { return Make<Plain<N>>(); }...};
    (lua.Class<Plain<N>>(fmt::format("Plain{}", N)), ...);
    lua.Library("Plain").Function(
        "Make", [](int number) { return makers.at(number)(); }, Names("number"));
}

// A finaliser may be the first to use a class, and so make its metatable, wherever the interpreter's counts of hot
// loops stand: here at each point in turn. In a finaliser, a loop over a table's pairs that grows hot never ends.
TEST(BindingInAFinaliser, GivesAClassItsFirstObjectWhateverCameBefore) {
    constexpr int Count = 48;
    for (int before = 0; before < Count; ++before) {
        // A new state per round, since a class gets its metatable only once in each state.
        const auto lua = Make<LuaState>();
        BindPlainClasses(*lua, std::make_integer_sequence<int, Count>());
        lua->GetGlobals()->Set("before", before);
        // The loop uses up classes 0 to before - 1, so the finaliser is the first to need
        // Plain<before>. The proxy is unreachable at once, and collectgarbage runs its __gc before
        // the script returns; had it not run, made would be nil.
        const Value made = lua->Run(R"(
            for number = 0, before - 1 do Plain.Make(number) end
            local made
            getmetatable(newproxy(true)).__gc = function() made = tostring(Plain.Make(before)) end
            collectgarbage()
            return made)");
        EXPECT_EQ(made.ToString(), fmt::format("Engine.Plain<{}>", before));
    }
}

}  // namespace
}  // namespace Engine
