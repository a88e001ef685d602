#pragma once

#include "highlights/core/ai/AiController.h"

namespace Tovarin::Qor::Highlights::Ai {

/// The controller of a ball; it brings a `Ball` with it.
class BallAiController : public Core::Ai::AiController {
protected:
    std::vector<const Type*> GetRequiredComponents() const override;
};

}  // namespace Tovarin::Qor::Highlights::Ai
