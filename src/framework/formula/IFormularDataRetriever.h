#pragma once

#include "framework/Prelude.h"

namespace Halvane {

/// Where a formula reads its variables.
class IFormularDataRetriever {
public:
    virtual ~IFormularDataRetriever() = default;

    virtual Value Get(const Value& name) const = 0;
};

}  // namespace Halvane
