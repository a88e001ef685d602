#pragma once

#include "framework/events/BaseMono.h"

/// Marks an object of a test scene for a person to find; it does nothing.
class UIDebug : public Halvane::BaseMono {};
