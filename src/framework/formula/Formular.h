#pragma once

#include "framework/formula/IFormularDataRetriever.h"
#include "framework/formula/Operator.h"

namespace Halvane {

/// An arithmetic or logical expression over named values, compiled once. Main thread only.
///
/// A result is a double or a flag, or none when the expression does not come to exactly one value. Variables keep their
/// values from one evaluation to the next.
class Formular : public Object {
public:
    explicit Formular(std::string expression) : _expression(std::move(expression)) {}

    /// The marks around a variable, for the formulas that are compiled from now on. They begin as "{" and "}".
    static void SetBrace(std::string left, std::string right);

    /// The compiled formula of exactly this text, kept for the run. Throws when it does not compile.
    static Ref<Formular> Find(const std::string& expression);
    static Value Caculate(const std::string& expression, const Ref<IFormularDataRetriever>& retriver);
    static Value Caculate(const std::string& expression, const Map<Value>& arguments);

    /// Throws when a ")", "}" or ":" has no opener.
    static bool CheckExpression(std::string_view exp);

    /// False when the expression is empty.
    bool Compile();

    /// Reads every variable from `data`, if there is any.
    Value Evaluate(const Ref<IFormularDataRetriever>& data);

    /// Sets the operands that have exactly the name of a key.
    Value Evaluate(const Map<Value>& param);
    Value DoCaculate() const;

    /// Logs the expression and its compiled form.
    void Print() const;

private:
    using Token = std::variant<const Operand*, const Operator*>;
    using Operators = std::vector<const Operator*>;

    /// Compiles up to the end or a foreign character, leaving the last operators in `waiting`.
    void ReadTokens(std::string_view text, Operators& waiting);
    void Place(const Operator& next, Operators& waiting);

    std::string _expression;

    /// In postfix order.
    std::vector<Token> _token;
    Operand::Collection _operandCollection;
};

}  // namespace Halvane
