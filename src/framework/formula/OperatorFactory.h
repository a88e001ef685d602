#pragma once

#include "framework/formula/Operator.h"

namespace Halvane {

/// The symbols of the formula language.
class OperatorFactory {
public:
    /// Reads the longest symbol at `prt`, in any case, and moves past it; null when there is none. Without `useBinary`,
    /// "+" and "-" are signs.
    static const Operator* GetOpertate(std::string_view expression, std::size_t& prt, bool useBinary = true);

    /// These two throw when there is none.
    static const Operator& GetOperatorByName(std::string_view operatorName);
    static std::string_view GetOperatorName(OperatorType type);
};

}  // namespace Halvane
