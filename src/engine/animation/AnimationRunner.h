#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

/// Advances the listed components of one kind in the animation phase of every frame, and lets go of those that are no
/// longer active and enabled. A component lists itself when it becomes so; its flag says whether it is listed.
template <class T>
class AnimationRunner {
public:
    using Step = void (*)(T&);

    /// `step` is one frame's work on an active and enabled component; what it throws is logged.
    AnimationRunner(bool T::*isListed, Step step) : _isListed(isListed), _step(step) {
        FrameLoop::Add(FramePhase::Animation, [this] { Run(); });
    }

    void Add(T& component) {
        if (!std::exchange(component.*_isListed, true)) _components.push_back(Share(&component));
    }

private:
    void Run() {
        // Those listed during the frame start with the next one.
        for (size_t i = 0, count = _components.size(); i < count; ++i) {
            T& component = *_components[i];
            if (component.IsActiveAndEnabled()) Guarded([&] { _step(component); });
        }
        std::erase_if(_components, [this](const Ref<T>& component) {
            bool& isListed = (*component).*_isListed;
            isListed = component->IsActiveAndEnabled();
            return !isListed;
        });
    }

    bool T::*_isListed;
    Step _step;
    std::vector<Ref<T>> _components;
};

}  // namespace Engine
