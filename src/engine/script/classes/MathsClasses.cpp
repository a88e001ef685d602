/*
 * Registers the vector, rotation and colour types with a Lua state, under the module "Engine". The
 * bindings are built in layers: BindArithmetic gives a type sums, products and interpolation,
 * BindVector adds what the vectors share, and the callers chain on constructors and the remaining
 * fields. Rotation is bound on its own, since its products mean something else and it is blended
 * by Slerp. Each layer returns the class table so that the next can go on with it.
 */
#include <fmt/ranges.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Color.h"
#include "engine/script/LuaState.h"
#include "engine/script/classes/BaseClasses.h"

namespace Engine {
namespace {

template <class T>
std::string ComponentsText(T value) {
    // The format applies to each component, not to the list: a vector of 1 and 0.5 becomes "(1,
    // 0.5)". The span relies on the components lying next to each other as floats.
    return fmt::format("({:g})", fmt::join(std::span(glm::value_ptr(value), T::length()), ", "));
}

template <class T>
ClassTable<T> BindArithmetic(LuaState& lua, const char* name) {
    // The three "__mul" overloads let a script write v * 2, 2 * v and v * w; for vectors the last
    // multiplies component by component, and "Dot" is the scalar product.
    return lua.Class<T>(name)
        .Function(
            "__add", [](T a, T b) { return a + b; }, Names("a", "b"))
        .Function(
            "__sub", [](T a, T b) { return a - b; }, Names("a", "b"))
        .Function(
            "__mul", [](T a, float factor) { return a * factor; }, Names("a", "factor"))
        .Function(
            "__mul", [](float factor, T a) { return a * factor; }, Names("factor", "a"))
        .Function(
            "__mul", [](T a, T b) { return a * b; }, Names("a", "b"))
        .Function("Lerp", Lerp<T>, Names("from", "to", "t"))
        .Method("Copy", [](T a) { return a; });
}

template <class V>
ClassTable<V> BindVector(LuaState& lua, const char* name) {
    // A divisor of 0 is not rejected here, unlike for Int64: floats then give infinity or NaN.
    // "Zero" and "One" build a new vector at each read, so a script that changes the fields of one
    // does not change the constant.
    return BindArithmetic<V>(lua, name)
        .Function(
            "__div", [](V a, float divisor) { return a / divisor; }, Names("a", "divisor"))
        .Function(
            "__unm", [](V a, Ignored) { return -a; }, Names("a", "unused"))
        .Function("__tostring", ComponentsText<V>, Names("a"))
        .Function(
            "Dot", [](V a, V b) { return glm::dot(a, b); }, Names("a", "b"))
        .Function(
            "Distance", [](V a, V b) { return glm::distance(a, b); }, Names("a", "b"))
        .Property("length", [](V a) { return glm::length(a); })
        .StaticProperty("Zero", [] { return V(0); })
        .StaticProperty("One", [] { return V(1); })
        .Field("x", &V::x)
        .Field("y", &V::y);
}

void BindVectors(LuaState& lua) {
    BindVector<Vector2>(lua, "Vector2")
        .Constructor(New<float, float>(), Names("x", "y"), Defaults(0, 0))
        .Property("normalized", [](Vector2 a) { return Normalized(a); });

    // Left-out arguments count as 0, so Vector3(1, 2) is (1, 2, 0).
    BindVector<Vector3>(lua, "Vector3")
        .Constructor(New<float, float, float>(), Names("x", "y", "z"), Defaults(0, 0, 0))
        .Function(
            "Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); }, Names("a", "b"))
        .Function(
            "Angle", [](Vector3 a, Vector3 b) { return AngleBetween(a, b); }, Names("a", "b"))
        .Property("normalized", [](Vector3 a) { return Normalized(a); })
        .StaticProperty("Right", [] { return Axis::Right; })
        .StaticProperty("Up", [] { return Axis::Up; })
        .StaticProperty("Forward", [] { return Axis::Forward; })
        .Field("z", &Vector3::z);

    BindVector<Vector4>(lua, "Vector4")
        .Constructor(New<float, float, float, float>(), Names("x", "y", "z", "w"), Defaults(0, 0, 0, 0))
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
}

void BindRotation(LuaState& lua) {
    // Scripts give x, y, z, w, but the C++ constructor takes w first, hence the reordering. The
    // defaults make a rotation without arguments the identity. In a product the right-hand side
    // acts first: (a * b) * v equals a * (b * v). The conjugate is the inverse only at length 1,
    // so "inverse" normalizes before. The text goes through a Vector4 to show x, y, z, w whatever
    // order the quaternion has in memory.
    lua.Class<Rotation>("Rotation")
        .Constructor([](float x, float y, float z, float w) { return Rotation(w, x, y, z); }, Names("x", "y", "z", "w"),
                     Defaults(0, 0, 0, 1))
        .Function("FromAngles", FromAngles, Names("angles"))
        .Function(
            "FromAngles",
            [](float x, float y, float z) {
                // The braces gather the three numbers into the one argument of the angles' other
                // overload.
                return FromAngles({x, y, z});
            },
            Names("x", "y", "z"))
        .Function("AroundAxis", AroundAxis, Names("angle", "axis"))
        .Function("Looking", LookRotation, Names("forward", "up"), Defaults(Axis::Up))
        .Function("Between", RotationBetween, Names("from", "to"))
        .Function("Slerp", Slerp, Names("from", "to", "t"))
        .Function(
            "Angle", [](Rotation a, Rotation b) { return AngleBetween(a, b); }, Names("a", "b"))
        .Function(
            "__mul", [](Rotation a, Rotation b) { return a * b; }, Names("a", "b"))
        .Function(
            "__mul", [](Rotation a, Vector3 vector) { return a * vector; }, Names("a", "vector"))
        .Function(
            "__tostring", [](Rotation a) { return ComponentsText(Vector4(a.x, a.y, a.z, a.w)); }, Names("a"))
        .Property("angles", ToAngles)
        .Property("inverse", [](Rotation a) { return glm::conjugate(Normalized(a)); })
        .Field("x", &Rotation::x)
        .Field("y", &Rotation::y)
        .Field("z", &Rotation::z)
        .Field("w", &Rotation::w);
}

void BindColor(LuaState& lua) {
    // The last component defaults to 1 rather than 0, so Color(1, 0, 0) is opaque.
    BindArithmetic<Color>(lua, "Color")
        .Constructor(New<float, float, float, float>(), Names("r", "g", "b", "a"), Defaults(0, 0, 0, 1))
        .Function("Parse", Color::Parse, Names("text"))
        .Method("WithAlpha", &Color::WithAlpha, Names("alpha"))
        .StaticProperty("White", [] { return Color::White; })
        .StaticProperty("Black", [] { return Color::Black; })
        .StaticProperty("Clear", [] { return Color::Clear; })
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
}

}  // namespace

void BindMathsClasses(LuaState& lua) {
    // Set here as well, so that the result does not depend on which module was chosen last.
    lua.SetModule("Engine");
    BindVectors(lua);
    BindRotation(lua);
    BindColor(lua);
}

}  // namespace Engine
