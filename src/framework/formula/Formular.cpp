/*
 * Turns an expression into tokens in postfix order and computes them on a stack. Find compiles
 * each text once and keeps the formula; ReadTokens takes an operand and an operator in turn, and
 * Place decides when an operator may follow its operands. Evaluating first sets the values of the
 * named operands and then runs DoCaculate. Cached formulas are shared, so those values are shared
 * by all users of the same text.
 */
#include "framework/formula/Formular.h"

#include <unordered_map>

#include "engine/text/Strings.h"
#include "framework/formula/OperatorFactory.h"

namespace Halvane {
namespace {

// An operand before a foreign character is read again in every round up to this one, and at least twice, so that such a
// formula gives no result. A valid formula may take any number of rounds.
constexpr int RoundLimit = 101;

struct Shared {
    std::string leftBrace = "{";
    std::string rightBrace = "}";
    std::unordered_map<std::string, Ref<Formular>> cache;
};

}  // namespace

// Only affects formulas compiled later; a cached one keeps the tokens it has.
void Formular::SetBrace(std::string left, std::string right) {
    Lasting<Shared>().leftBrace = std::move(left);
    Lasting<Shared>().rightBrace = std::move(right);
}

Ref<Formular> Formular::Find(const std::string& expression) {
    auto& cache = Lasting<Shared>().cache;
    if (const auto known = cache.find(expression); known != cache.end()) return known->second;
    const auto formula = Make<Formular>(expression);
    // A failed formula is not cached, so the same text fails again at each call.
    if (!formula->Compile()) throw Error("Formular compile error");
    return cache[expression] = formula;
}

Value Formular::Caculate(const std::string& expression, const Ref<IFormularDataRetriever>& retriver) {
    return Find(expression)->Evaluate(retriver);
}

Value Formular::Caculate(const std::string& expression, const Map<Value>& arguments) {
    return Find(expression)->Evaluate(arguments);
}

bool Formular::CheckExpression(std::string_view exp) {
    struct Pair {
        std::string_view marks;
        std::ptrdiff_t openCount = 0;
    };
    Pair pairs[] = {{"()"}, {"{}"}, {"?:"}};
    for (const char character : exp) {
        for (auto& [marks, openCount] : pairs) {
            // In "a)(" the count falls to -1 at the first bracket, which throws. Each pair is
            // counted by itself.
            openCount += (character == marks[0]) - (character == marks[1]);
            if (openCount < 0) throw Error("{} is not pair", marks);
        }
    }
    return true;
}

bool Formular::Compile() {
    using Engine::Replace;
    const Shared& shared = Lasting<Shared>();
    _token.clear();
    // Custom braces become plain ones before the check, which knows only those.
    _expression = Replace(Replace(Replace(_expression, " ", ""), shared.leftBrace, "{"), shared.rightBrace, "}");
    if (_expression.empty()) return false;
    CheckExpression(_expression);

    // Nearly every token takes a character of its own, so the lists hardly grow while a long expression is read; the
    // kept list is then cut to its size.
    _token.reserve(_expression.size() + 1);
    Operators waiting;
    waiting.reserve(_expression.size() + 1);
    // The added '@' marks the end, and the joined text outlives the call that cuts views from it.
    ReadTokens(_expression + '@', waiting);
    // Operators still waiting follow from the last to the first: a+b*c leaves + and *, giving a b
    // c * +.
    _token.insert(_token.end(), waiting.rbegin(), waiting.rend());
    _token.shrink_to_fit();
    return true;
}

void Formular::ReadTokens(std::string_view text, Operators& waiting) {
    bool isAfterBracket = false;
    for (int round = 0;; ++round) {
        size_t at = 0;
        const Operand* operand = Operand::FindOperand(text, at, _operandCollection);
        // A closing bracket counts as a value before the operator, as in (a)-b, where no operand
        // is read before the minus.
        const Operator* next = OperatorFactory::GetOpertate(text, at, operand || isAfterBracket);
        // Without an operator, round 0 makes 101 entries, and each round from 99 on makes 2.
        if (operand) _token.insert(_token.end(), next ? 1 : std::max(RoundLimit - round, 2), operand);
        if (!next || next->type == OperatorType::END) return;

        Place(*next, waiting);
        isAfterBracket = next->type == OperatorType::RIGHT_BRACKET;
        text = Engine::Trim(text.substr(at));
    }
}

void Formular::Place(const Operator& next, Operators& waiting) {
    if (next.type == OperatorType::LEFT_BRACKET) return waiting.push_back(&next);

    const bool isClosing = next.type == OperatorType::RIGHT_BRACKET;
    for (; !waiting.empty() && waiting.back()->type != OperatorType::LEFT_BRACKET; waiting.pop_back()) {
        // A smaller number binds tighter. Equal ones leave in reading order, so a-b-c becomes a b
        // - c -.
        if (!isClosing && waiting.back()->priorty > next.priorty) break;
        _token.emplace_back(waiting.back());
    }
    if (!isClosing) return waiting.push_back(&next);
    // Drops the opening bracket; neither bracket of a pair becomes a token.
    if (!waiting.empty()) waiting.pop_back();
}

Value Formular::Evaluate(const Ref<IFormularDataRetriever>& data) {
    for (auto& [name, operand] : _operandCollection)
        if (data && !operand.isConst) operand.SetData(data->Get(name));
    return DoCaculate();
}

Value Formular::Evaluate(const Map<Value>& param) {
    // A name that the map lacks keeps the value from before.
    for (auto& [name, operand] : _operandCollection)
        if (const Value* value = param.Find(name)) operand.SetData(*value);
    return DoCaculate();
}

Value Formular::DoCaculate() const {
    std::vector<Operand> stack;
    for (const Token& token : _token) {
        if (const auto* operand = std::get_if<const Operand*>(&token)) {
            stack.push_back(**operand);
        } else if (const Operator& next = *std::get<const Operator*>(token); next.Computes()) {
            const size_t count = std::min(next.CountOperands(), stack.size());
            // The result comes before the resize, which ends the operands that the span refers to.
            // For 6-2*3 the stack goes from 6 2 3 to 6 6 to 0.
            Operand result = next.caculate(std::span(stack).last(count));
            stack.resize(stack.size() - count);
            stack.push_back(std::move(result));
        }
    }
    // Leftover operands, or none at all, mean an invalid formula and give no value.
    if (stack.size() != 1) return {};
    return stack[0].type == OperandType::BOOLEAN ? Value(stack[0].boolean) : Value(stack[0].figure);
}

void Formular::Print() const {
    std::vector<std::string> texts;
    for (const Token& token : _token)
        std::visit([&](const auto* element) { texts.emplace_back(element->ToString()); }, token);
    // Once compiled, this is the text without spaces and with plain braces.
    Engine::Log::Info("mid=> " + _expression);
    Engine::Log::Info("compile=> " + Engine::Join(texts, " "));
}

}  // namespace Halvane
