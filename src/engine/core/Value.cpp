/*
 * Turns values into numbers, text and errors, and compares them. Comparison goes by the kind that
 * is stored, so 1 as an integer and 1 as a float are unequal although `AsNumber` gives the same
 * for both.
 */
#include "engine/core/Value.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Overloaded.h"

namespace Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// A float needs its own digits: 0.1f widened to a double prints as 0.1 with 7 digits but as
// 0.100000001490116 with 15.
std::string NumberText(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would print as "-0".
    if (number == 0) return "0";
    return fmt::format("{:.{}G}", number, digits);
}

}  // namespace

std::optional<double> Value::AsNumber() const {
    if (const auto* number = If<double>()) return *number;
    if (const auto* number = If<float>()) return *number;
    if (const auto* number = If<std::int32_t>()) return *number;
    if (const auto* number = If<std::int64_t>()) return static_cast<double>(*number);
    return std::nullopt;
}

std::string Value::ToString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool flag) { return std::string(flag ? "True" : "False"); },
                          [](std::int32_t number) { return std::to_string(number); },
                          [](std::int64_t number) { return std::to_string(number); },
                          [](float number) { return NumberText(number, FloatDigits); },
                          [](double number) { return NumberText(number, DoubleDigits); },
                          [](const std::string& text) { return text; },
                          [](const Bytes& bytes) { return fmt::format("{} bytes", bytes.size()); },
                          [](Vector2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); },
                          [](Vector3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); },
                          [](const Ref<Object>& object) { return object->ToString(); },
                      },
                      _storage);
}

bool Value::operator==(const Value& other) const {
    const auto* mine = If<Ref<Object>>();
    const auto* theirs = other.If<Ref<Object>>();
    // `Equals` decides between two objects; comparing the storage would only compare the pointers.
    return mine && theirs ? (*mine)->Equals(**theirs) : _storage == other._storage;
}

void Value::ThrowNotA(const Type& type) const {
    // Asking the number 5 for a string reads: expected string, got "5".
    throw Error("expected {}, got {}", type.GetName(), IsNone() ? "none" : '"' + ToString() + '"');
}

}  // namespace Engine
