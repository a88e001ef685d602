#pragma once

#include "framework/json/JSON.h"

namespace Halvane {

/// Parses on a worker thread, one document at a time, and calls back on the main thread.
class JSONParser {
public:
    /// A text that ends between quotes gives an empty record. Any other failure is logged, and gives null.
    static Routine Parse(std::string aJson, JSON::Callback callback);
};

}  // namespace Halvane
