#pragma once

#include <span>
#include <variant>

#include "framework/formula/Operand.h"

namespace Halvane {

enum class OperatorType {
    LEFT_BRACE,
    RIGHT_BRACE,
    LEFT_BRACKET,
    RIGHT_BRACKET,
    NOT,
    POSITIVE,
    NEGATIVE,
    SIN,
    COS,
    TAN,
    ATAN,
    POW,
    SQRT,
    RANDOM,
    ROUND,
    MAX,
    MIN,
    MULIPLY,
    DIVIDE,
    MOD,
    ADD,
    FLOOR,
    CEIL,
    ABS,
    SUBSTRACT,
    LESS,
    LESS_EQUAL,
    GREATER,
    GREATER_EQUAL,
    EQAUL,
    NOT_EQUAL,
    AND,
    OR,
    COMMA,
    COLON,
    QUEST,
    END,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    PRODUCT,
    EITHER,
    ERR
};

// What an operator computes, by the number of its operands.
using Opt_Zero = Operand (*)();
using Opt_Unary = Operand (*)(const Operand&);
using Opt_Binary = Operand (*)(const Operand&, const Operand&);
using Opt_Trianry = Operand (*)(const Operand&, const Operand&, const Operand&);

/// An operator, function, bracket or separator of the formula language.
struct Operator {
    /// False for brackets and separators.
    bool Computes() const { return computation.index() > 0; }
    std::size_t CountOperands() const { return Computes() ? computation.index() - 1 : 0; }

    /// Throws unless it computes, and is given as many operands as it takes.
    Operand caculate(std::span<const Operand> operands) const;

    Operator Create() const { return *this; }

    /// The first of its symbols.
    std::string_view ToString() const;

    OperatorType type;

    /// A smaller number binds tighter, and equal ones group to the left.
    int priorty;
    std::variant<std::monostate, Opt_Zero, Opt_Unary, Opt_Binary, Opt_Trianry> computation;
};

}  // namespace Halvane
