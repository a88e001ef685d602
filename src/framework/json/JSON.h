#pragma once

#include "framework/data/Data.h"

namespace Halvane {

/// JSON text as records: an object is a `Data`, an array a `DataList`, and every scalar its text. A scalar in an array
/// is a record that holds it under "Value".
class JSON {
public:
    /// Is given null when the root is no object.
    using Callback = Delegate<void(const Ref<Data>&)>;

    /// Start-up sets this to `JSONParser::Parse`.
    static inline std::function<Routine(std::string, Callback)> asyncParser;

    /// Through `asyncParser` while the game is playing and there is one. Otherwise at once, throwing on a failure.
    static void Parse(const std::string& aJson, const Callback& callback);

    /// For writing between quotes.
    static std::string Escape(std::string_view aText);
};

}  // namespace Halvane
