/*
 * Turns formula text and values into operands. FindOperand reads one operand out of an expression
 * and files it in the caller's collection by name, and SetData later overwrites that same entry.
 * Both the parsing of values and Create try a number first and a flag second.
 */
#include "framework/formula/Operand.h"

#include "engine/text/Parse.h"
#include "engine/text/Strings.h"

namespace Halvane {
namespace {

// On failure the result becomes T() instead of keeping its old value. This is how SetData with
// "true" resets an earlier figure of 7 to 0.
template <class T>
bool TryParseInto(std::string_view text, T& result) {
    const std::optional<T> parsed = Engine::TryParse<T>(text);
    result = parsed.value_or(T());
    return parsed.has_value();
}

}  // namespace

Operand Operand::Create(std::string n, const Value& v) {
    Operand operand{std::move(n)};
    const std::string text = v.ToString();
    if (!IsNumber(text, operand.figure) && IsBoolean(text, operand.boolean)) operand.type = OperandType::BOOLEAN;
    return operand;
}

bool Operand::IsNumber(std::string_view str, double& v) {
    return TryParseInto(str, v);
}

bool Operand::IsBoolean(std::string_view str, bool& v) {
    return TryParseInto(str, v);
}

Operand* Operand::FindOperand(std::string_view exp, size_t& prt, Collection& parameterList) {
    if (prt >= exp.size()) return nullptr;
    Operand operand;
    if (Engine::IsDigit(exp[prt])) {
        // With no other character left, the count is huge and substr stops at the end of the text.
        const std::string_view run = exp.substr(prt, exp.find_first_not_of("0123456789.", prt) - prt);
        // The prefix keeps the literal 5 ("const:5") apart from a variable written {5}.
        operand = {.name = fmt::format("const:{}", run), .figure = Engine::Parse<double>(run), .isConst = true};
        prt += run.size();
    } else {
        const size_t end = exp[prt] == '{' ? exp.find('}', prt) : std::string_view::npos;
        if (end == std::string_view::npos) return nullptr;
        operand.name = exp.substr(prt + 1, end - prt - 1);
        prt = end + 1;
    }
    // A repeated name yields the operand stored first, so one SetData reaches every place that
    // uses it.
    return &parameterList.try_emplace(operand.name, operand).first->second;
}

void Operand::SetData(const Value& value) {
    const std::string text = value.ToString();
    if (IsNumber(text, figure)) return;
    const std::optional<bool> flag = Engine::TryParse<bool>(text);
    if (!flag) throw Error("the variable \"{}\" is \"{}\", which is neither a number nor a flag", name, text);
    boolean = *flag;
}

}  // namespace Halvane
