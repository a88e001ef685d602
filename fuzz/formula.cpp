// Formulas, as a game sheet gives them: the first line is the formula, and each further line "name=value" sets a
// variable that it may read between braces.

#include "FuzzInput.h"
#include "engine/text/Parse.h"
#include "framework/formula/Formular.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(data, size);
    const std::string expression = input.TakeLine();
    Halvane::Map<Halvane::Value> arguments;
    while (!input.IsEmpty()) {
        const std::string line = input.TakeLine();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = line.substr(equals + 1);
        if (value == "true" || value == "false")
            arguments.Set(line.substr(0, equals), Halvane::Value(value == "true"));
        else if (const auto number = Engine::TryParse<double>(value))
            arguments.Set(line.substr(0, equals), Halvane::Value(*number));
        else
            arguments.Set(line.substr(0, equals), Halvane::Value(value));
    }
    try {
        // Not through the cache of compiled formulas, which would keep every input for the run.
        const auto formula = Halvane::Make<Halvane::Formular>(expression);
        if (!formula->Compile()) return 0;
        formula->Evaluate(arguments);
        formula->Evaluate(arguments);
    } catch (const std::exception&) {
    }
    return 0;
}
