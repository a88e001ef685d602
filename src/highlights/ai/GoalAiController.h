#pragma once

#include "highlights/core/ai/AiController.h"

namespace Tovarin::Qor::Highlights::Ai {

/// The controller of a goal; it brings a `Goal` with it.
class GoalAiController : public Core::Ai::AiController {
protected:
    std::vector<const Type*> GetRequiredComponents() const override;
};

}  // namespace Tovarin::Qor::Highlights::Ai
