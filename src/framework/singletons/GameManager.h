#pragma once

#include "framework/singletons/Manager.h"

namespace Halvane {

/// Marks the manager object, which outlives scene loads and carries every component singleton.
class GameManager : public ManagerMono<GameManager> {
public:
    /// Finds or makes the object on first use. Null off the main thread.
    static Ref<GameManager> Instance();
};

}  // namespace Halvane
