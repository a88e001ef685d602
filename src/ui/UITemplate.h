#pragma once

#include "framework/events/BaseMono.h"

namespace Halvane {

/// Marks an object of a view template for the tools that edit templates. It does nothing in the game.
class UITemplate : public BaseMono {};

}  // namespace Halvane
