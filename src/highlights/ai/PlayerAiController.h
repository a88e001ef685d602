#pragma once

#include "highlights/core/ai/AiController.h"

namespace Tovarin::Qor::Highlights::Ai {

/// The controller of a player; it brings a `Player` with it.
class PlayerAiController : public Core::Ai::AiController {
protected:
    std::vector<const Type*> GetRequiredComponents() const override;
};

}  // namespace Tovarin::Qor::Highlights::Ai
