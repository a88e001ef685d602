/*
 * Checks the type descriptions, the registry that creates objects by name, and the Value that
 * carries any of these kinds. The small hierarchy below gives them a registered class, an
 * unregistered base and an interface outside Object. Values are then tested for their text,
 * equality and conversion, including delegates whose type carries a tag.
 */
#include "engine/core/Value.h"

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct Shape : Object, virtual IShape {};
struct Circle : Shape {};

// Only Circle is registered; Shape is left out so that the tests can see it refused by Find and
// Create.
const Registration<Circle> CircleRegistration;

TEST(Type, KnowsNamesBasesAndInterfacesUnasked) {
    const Type& circle = Make<Circle>()->GetType();
    EXPECT_EQ(circle.GetName(), "Engine.Circle");
    EXPECT_EQ(circle.GetBase(), &TypeOf<Shape>());
    EXPECT_EQ(TypeOf<Shape>().GetBase(), &TypeOf<Object>());
    // IShape is a virtual base that does not derive from Object, so GetBase does not lead to it,
    // but IsA must.
    EXPECT_TRUE(circle.IsA(TypeOf<IShape>()));
    EXPECT_FALSE(TypeOf<Shape>().IsA(circle));
    EXPECT_EQ(TypeOf<List<Ref<List<std::string>>>>().GetName(), "Engine.List<Engine.List<string>>");
    EXPECT_EQ(TypeOf<List<Ref<IShape>>>().GetShortName(), "List<Engine.IShape>");
}

TEST(Type, FindsAndCreatesOnlyRegisteredClasses) {
    EXPECT_EQ(Type::Find("Engine.Circle"), &TypeOf<Circle>());
    // The short name finds the class as well as the full one.
    EXPECT_TRUE(As<Circle>(Type::Find("Circle")->Create()));
    EXPECT_EQ(Type::Find("Shape"), nullptr);
    EXPECT_THROW(TypeOf<Shape>().Create(), Error);
}

TEST(Value, HasATextForm) {
    // Numbers are written in a tidy form: 0.1 + 0.2 is slightly more than 0.3 in a double but
    // reads "0.3", and negative zero loses its sign.
    const std::pair<Value, std::string> cases[] = {
        {{}, ""},
        {true, "True"},
        {-7, "-7"},
        {std::int64_t{1} << 40, "1099511627776"},
        {45.6f, "45.6"},
        {0.1 + 0.2, "0.3"},
        {1e21, "1E+21"},
        {-0.0, "0"},
        {std::nan(""), "NaN"},
        {LogType::Warning, "Warning"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(Value, ComparesKindAndContent) {
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    // Equal numbers of different kinds are not equal values.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(Value::Box(Color::White), Value::Box(Color::White));
    EXPECT_NE(Value(LogType::Info), Value(LogType::Error));
    EXPECT_NE(Value(Make<Circle>()), Value(Make<Circle>()));
    // A null reference or an empty delegate becomes no value at all, whatever its static type.
    EXPECT_TRUE(Value(Ref<IShape>()).IsNone());
    EXPECT_TRUE(Value(Action()).IsNone());
}

TEST(Value, ConvertsToAParameterOrThrows) {
    const Ref<IShape> shape = Make<Circle>();
    const Action action = [] {};
    EXPECT_EQ(Value(shape).To<Ref<IShape>>(), shape);
    EXPECT_EQ(Value(action).To<Action>(), action);
    EXPECT_EQ(Value().To<Ref<Circle>>(), nullptr);
    // The fraction is cut towards zero, so -2.9 gives -2, and a number too large for an int stops
    // at its maximum. Text is not parsed but refused.
    EXPECT_EQ(Value(-2.9).To<int>(), -2);
    EXPECT_EQ(Value(1e300).To<int>(), std::numeric_limits<int>::max());
    EXPECT_THROW(Value("3").To<int>(), Error);
    EXPECT_THROW(Value(Make<Shape>()).To<Ref<Circle>>(), Error);
}

TEST(Value, TakesADelegateOfAnyTypeOfItsSignatureAsThePlainOne) {
    struct Tag;
    const Action action = [] {};
    // The tag makes a distinct C++ type with the same signature. It must still convert to the
    // plain delegate, while a different signature throws or gives null.
    const Value tagged = Value::Box(TaggedDelegate<Tag, void()>{action});
    EXPECT_EQ(tagged.To<Action>(), action);
    EXPECT_EQ(tagged.As<DelegateBox<void()>>()->GetDelegate(), action);
    EXPECT_EQ(Value(action).As<DelegateBox<void()>>()->GetDelegate(), action);
    EXPECT_THROW(tagged.To<Delegate<void(int)>>(), Error);
    EXPECT_EQ(Value::Box(TaggedDelegate<Tag, void(int)>{}).As<DelegateBox<void()>>(), nullptr);
}

}  // namespace
}  // namespace Engine
