#pragma once

#include "engine/scene/Behaviour.h"

namespace Tovarin::Qor::Highlights::Utils {

/// Has the main camera draw a depth texture from when it starts on, for water whose material reads it; also in
/// preview.
class Water : public Engine::Behaviour {
protected:
    bool RunsInPreview() const override { return true; }
    void Start() override;
};

}  // namespace Tovarin::Qor::Highlights::Utils
