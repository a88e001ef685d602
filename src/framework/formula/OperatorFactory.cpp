/*
 * Defines every operator of the formula language and finds them by symbol or by type. The
 * operators are constants, and the symbol table points to them, so callers get pointers and
 * references that stay valid and can be compared by address. GetOpertate reads symbols out of an
 * expression, while the other two lookups serve callers that already have a name or a type.
 */
#include "framework/formula/OperatorFactory.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"

namespace Halvane {
namespace {

using enum OperatorType;
using In = const Operand&;

// In 2+3*4 the product (20) binds before the sum (25), which gives 14. Sign comes before Function,
// so -2^2 is (-2)^2, or 4. Bits come before Comparison, so 6&3==2 compares 6&3 with 2. "and" and
// "or" share one level and group from the left: a or b and c is (a or b) and c.
enum Priority {
    Grouping = 3,
    Sign = 10,
    Function = 15,
    Product = 20,
    Sum = 25,
    Bits = 28,
    Comparison = 30,
    Logic = 31,
    Choice = 35,
    Separator = 100
};

// Keeps a shift count within 0 to 31, since shifting a 32-bit int by more is undefined. A count of
// 33 shifts by 1.
constexpr int ShiftMask = 31;

// The flag stays false, whatever the figure is.
Operand Number(double figure) {
    return {.figure = figure};
}

// The figure stays 0, so arithmetic on a comparison counts it as 0.
Operand Flag(bool boolean) {
    return {.boolean = boolean, .type = OperandType::BOOLEAN};
}

int Integer(In operand) {
    return Truncate(operand.figure);
}

// Two NaN figures count as equal here, unlike with the plain ==. Both == and != go through this,
// so they stay opposites.
bool AreEqual(In a, In b) {
    return a.figure == b.figure || (std::isnan(a.figure) && std::isnan(b.figure));
}

/// The first if it wins, and whichever is not a number.
Operand Either(In a, In b, bool firstWins) {
    // Comparing with a NaN is false, so firstWins is false when either side is one. A NaN in a is
    // then caught by isnan, and a NaN in b is returned as the second choice.
    return Number(firstWins || std::isnan(a.figure) ? a.figure : b.figure);
}

// Sets its own name because Operator::caculate returns the result of an operator without operands
// unchanged. The division scales the drawn integer to between 0 and 1.
Operand DrawRandom() {
    return {.name = "Random", .figure = Engine::Random::Integer(0, INT_MAX) / static_cast<double>(INT_MAX)};
}

// Entries without a function hold monostate, so Computes() is false for them and caculate throws.
constexpr Operator Opt_End{END, Grouping};
constexpr Operator Opt_LeftBracket{LEFT_BRACKET, Grouping};
constexpr Operator Opt_RightBracket{RIGHT_BRACKET, Grouping};
constexpr Operator Opt_LeftBrace{LEFT_BRACE, Grouping};
constexpr Operator Opt_RightBrace{RIGHT_BRACE, Grouping};
constexpr Operator Opt_NotEqual{NOT_EQUAL, Comparison, [](In a, In b) { return Flag(!AreEqual(a, b)); }};
constexpr Operator Opt_Equal{EQAUL, Comparison, [](In a, In b) { return Flag(AreEqual(a, b)); }};
constexpr Operator Opt_GreaterEqual{GREATER_EQUAL, Comparison, [](In a, In b) { return Flag(a.figure >= b.figure); }};
constexpr Operator Opt_Greater{GREATER, Comparison, [](In a, In b) { return Flag(a.figure > b.figure); }};
constexpr Operator Opt_LessEqual{LESS_EQUAL, Comparison, [](In a, In b) { return Flag(a.figure <= b.figure); }};
constexpr Operator Opt_Less{LESS, Comparison, [](In a, In b) { return Flag(a.figure < b.figure); }};
constexpr Operator Opt_And{AND, Logic, [](In a, In b) { return Flag(a.boolean && b.boolean); }};
constexpr Operator Opt_Or{OR, Logic, [](In a, In b) { return Flag(a.boolean || b.boolean); }};
constexpr Operator Opt_Negative{NEGATIVE, Sign, [](In a) { return Number(-a.figure); }};
constexpr Operator Opt_Positive{POSITIVE, Sign, [](In a) { return Number(a.figure); }};
constexpr Operator Opt_Add{ADD, Sum, [](In a, In b) { return Number(a.figure + b.figure); }};
constexpr Operator Opt_Substract{SUBSTRACT, Sum, [](In a, In b) { return Number(a.figure - b.figure); }};
constexpr Operator Opt_Multiply{MULIPLY, Product, [](In a, In b) { return Number(a.figure * b.figure); }};
// Dividing by zero does not throw: 1/0 gives infinity and 0/0 gives NaN.
constexpr Operator Opt_Divide{DIVIDE, Product, [](In a, In b) { return Number(a.figure / b.figure); }};
// The result takes the sign of the first operand: -7 % 3 is -1.
constexpr Operator Opt_Mod{MOD, Product, [](In a, In b) { return Number(std::fmod(a.figure, b.figure)); }};
constexpr Operator Opt_Pow{POW, Function, [](In a, In b) { return Number(std::pow(a.figure, b.figure)); }};
constexpr Operator Opt_Sqrt{SQRT, Function, [](In a) { return Number(std::sqrt(a.figure)); }};
constexpr Operator Opt_Max{MAX, Function, [](In a, In b) { return Either(a, b, a.figure > b.figure); }};
constexpr Operator Opt_Min{MIN, Function, [](In a, In b) { return Either(a, b, a.figure < b.figure); }};
constexpr Operator Opt_FLoor{FLOOR, Function, [](In a) { return Number(std::floor(a.figure)); }};
constexpr Operator Opt_Ceil{CEIL, Function, [](In a) { return Number(std::ceil(a.figure)); }};
// Rounds by the current floating-point mode. In the default mode halves go to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4.
constexpr Operator Opt_Round{ROUND, Function, [](In a) { return Number(std::nearbyint(a.figure)); }};
constexpr Operator Opt_Abs{ABS, Function, [](In a) { return Number(std::abs(a.figure)); }};
constexpr Operator Opt_Random{RANDOM, Function, DrawRandom};
constexpr Operator Opt_Sin{SIN, Function, [](In a) { return Number(std::sin(a.figure)); }};
constexpr Operator Opt_Cos{COS, Function, [](In a) { return Number(std::cos(a.figure)); }};
constexpr Operator Opt_Tan{TAN, Function, [](In a) { return Number(std::tan(a.figure)); }};
constexpr Operator Opt_Atan{ATAN, Function, [](In a) { return Number(std::atan(a.figure)); }};
constexpr Operator Opt_LeftShift{LEFT_SHIFT, Bits,
                                 [](In a, In b) { return Number(Integer(a) << (Integer(b) & ShiftMask)); }};
constexpr Operator Opt_RightShift{RIGHT_SHIFT, Bits,
                                  [](In a, In b) { return Number(Integer(a) >> (Integer(b) & ShiftMask)); }};
constexpr Operator Opt_Product{PRODUCT, Bits, [](In a, In b) { return Number(Integer(a) & Integer(b)); }};
constexpr Operator Opt_Eithert{EITHER, Bits, [](In a, In b) { return Number(Integer(a) | Integer(b)); }};
constexpr Operator Opt_Comma{COMMA, Separator};
// The colon carries the whole choice, with the condition as its first operand, and "?" computes
// nothing. Both alternatives are already computed when one is picked, and the result keeps the
// type of the picked one.
constexpr Operator Opt_Colon{COLON, Choice, [](In a, In b, In c) { return a.boolean ? b : c; }};
constexpr Operator Opt_Quest{QUEST, Choice};

struct Symbol {
    std::string_view text;
    const Operator* meaning;
};

// When an operator has several symbols, the first one listed is the one GetOperatorName returns.
// 2^3 is therefore named with "pow". The order does not affect reading, as GetOpertate tries
// lengths and not entries.
constexpr Symbol Symbols[] = {
    {"@", &Opt_End},        {"(", &Opt_LeftBracket}, {")", &Opt_RightBracket}, {"{", &Opt_LeftBrace},
    {"}", &Opt_RightBrace}, {"!=", &Opt_NotEqual},   {"==", &Opt_Equal},       {">=", &Opt_GreaterEqual},
    {">", &Opt_Greater},    {"<=", &Opt_LessEqual},  {"<", &Opt_Less},         {"&&", &Opt_And},
    {"and", &Opt_And},      {"||", &Opt_Or},         {"or", &Opt_Or},          {"ng", &Opt_Negative},
    {"pg", &Opt_Positive},  {"+", &Opt_Add},         {"-", &Opt_Substract},    {"*", &Opt_Multiply},
    {"/", &Opt_Divide},     {"%", &Opt_Mod},         {"pow", &Opt_Pow},        {"^", &Opt_Pow},
    {"sqrt", &Opt_Sqrt},    {"max", &Opt_Max},       {"min", &Opt_Min},        {"floor", &Opt_FLoor},
    {"ceil", &Opt_Ceil},    {"round", &Opt_Round},   {"abs", &Opt_Abs},        {"random", &Opt_Random},
    {"sin", &Opt_Sin},      {"cos", &Opt_Cos},       {"tan", &Opt_Tan},        {"atan", &Opt_Atan},
    {"<<", &Opt_LeftShift}, {">>", &Opt_RightShift}, {"&", &Opt_Product},      {"|", &Opt_Eithert},
    {",", &Opt_Comma},      {":", &Opt_Colon},       {"?", &Opt_Quest},
};

// The longest symbol is "random", so this is 6. It follows the table when a longer symbol is
// added.
constexpr size_t MaxRange =
    std::ranges::max(Symbols, {}, [](const Symbol& each) { return each.text.size(); }).text.size();

// Matches the whole text and its case. GetOpertate lowers the case before calling, and
// GetOperatorByName passes its text as it is.
const Operator* Find(std::string_view text) {
    const Symbol* symbol = std::ranges::find(Symbols, text, &Symbol::text);
    return symbol == std::end(Symbols) ? nullptr : symbol->meaning;
}

}  // namespace

const Operator* OperatorFactory::GetOpertate(std::string_view expression, size_t& prt, bool useBinary) {
    if (prt >= expression.size()) return nullptr;
    // Going from long to short makes "<=5" read as "<=" and not as "<". The limit is cut to what
    // is left of the expression.
    for (size_t length = std::min(MaxRange, expression.size() - prt); length > 0; --length) {
        const Operator* found = Find(Engine::ToLower(expression.substr(prt, length)));
        if (!found) continue;
        prt += length;
        if (useBinary) return found;
        // Only these two symbols depend on the position. "ng" and "pg" mean the signs in either
        // mode.
        return found == &Opt_Add ? &Opt_Positive : found == &Opt_Substract ? &Opt_Negative : found;
    }
    return nullptr;
}

const Operator& OperatorFactory::GetOperatorByName(std::string_view operatorName) {
    if (const Operator* found = Find(operatorName)) return *found;
    throw Error("there is no operator \"{}\"", operatorName);
}

// Throws for ERR, which no symbol stands for.
std::string_view OperatorFactory::GetOperatorName(OperatorType type) {
    for (const Symbol& symbol : Symbols)
        if (symbol.meaning->type == type) return symbol.text;
    throw Error("there is no operator of the type {}", static_cast<int>(type));
}

}  // namespace Halvane
