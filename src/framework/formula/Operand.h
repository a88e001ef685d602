#pragma once

#include <map>
#include <optional>

#include "framework/Prelude.h"

namespace Halvane {

enum class OperandType { NUMBER, BOOLEAN };

/// A value of a formula. It has both a number and a flag: each operator reads the one it needs, and only the formula's
/// result goes by `type`.
struct Operand {
    /// A formula's operands by name. They never move.
    using Collection = std::map<std::string, Operand, std::less<>>;

    /// A number, or else a flag.
    static Operand Create(std::string n, const Value& v);
    static bool IsNumber(std::string_view str, double& v);
    static bool IsBoolean(std::string_view str, bool& v);

    /// Reads the "{name}" or the number at `prt` and moves past it; null when there is neither.
    static Operand* FindOperand(std::string_view exp, std::size_t& prt, Collection& parameterList);

    /// Sets the number, or for a flag clears that and sets the flag. Throws for any other value.
    void SetData(const Value& value);
    const std::string& ToString() const { return name; }

    std::string name;
    double figure = 0;
    bool boolean = false;
    bool isConst = false;
    OperandType type = OperandType::NUMBER;
};

}  // namespace Halvane
