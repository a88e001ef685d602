/*
 * Runs the computation that an operator holds on the operands it is given. caculate checks the
 * operand count, picks the call that matches the stored function type, and gives the result a
 * printable name built from the symbol and the input names.
 */
#include "framework/formula/Operator.h"

#include "engine/core/Overloaded.h"
#include "framework/formula/OperatorFactory.h"

namespace Halvane {
namespace {

// A computed operand's name only describes it for printing. Bounding what it repeats of its inputs keeps evaluating a
// long formula linear in its length.
constexpr size_t MostNameLength = 64;

std::string_view Shown(std::string_view name) {
    return name.substr(0, MostNameLength);
}

// The choice operator returns a copy of one of its inputs, so the name and the constant mark of
// that input have to be replaced here.
Operand Computed(Operand result, std::string name) {
    result.name = std::move(name);
    result.isConst = false;
    return result;
}

}  // namespace

Operand Operator::caculate(std::span<const Operand> operands) const {
    const std::string_view symbol = ToString();
    // This has to come first, as the calls below index x without looking at the size.
    if (operands.size() != CountOperands())
        throw Error("\"{}\" takes {} operands, and has {}", symbol, CountOperands(), operands.size());
    const Operand* x = operands.data();
    return std::visit(
        Engine::Overloaded{
            [&](std::monostate) -> Operand { throw Error("\"{}\" computes nothing", symbol); },
            [&](Opt_Zero compute) { return compute(); },
            [&](Opt_Unary compute) { return Computed(compute(x[0]), fmt::format("{}{}", symbol, Shown(x[0].name))); },
            [&](Opt_Binary compute) {
                // Two inputs add at most 64 bytes each, however deep the expression is nested.
                return Computed(compute(x[0], x[1]), fmt::format("{}{}{}", Shown(x[0].name), symbol, Shown(x[1].name)));
            },
            [&](Opt_Trianry compute) {
                return Computed(compute(x[0], x[1], x[2]),
                                fmt::format("{}?{}:{}", Shown(x[0].name), Shown(x[1].name), Shown(x[2].name)));
            },
        },
        computation);
}

std::string_view Operator::ToString() const {
    return OperatorFactory::GetOperatorName(type);
}

}  // namespace Halvane
