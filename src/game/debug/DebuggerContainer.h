#pragma once

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor {

/// A place in a test scene for debugging aids; starting it does nothing.
class DebuggerContainer : public BaseMono {
protected:
    void Start() override { BaseMono::Start(); }
};

}  // namespace Tovarin::Qor
