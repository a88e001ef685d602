#pragma once

#include "framework/Prelude.h"
#include "highlights/core/ai/interface/IAiTarget.h"

namespace Tovarin::Qor::Highlights::Core::Ai::Interface {

/// Joins a blackboard to the host that it drives.
template <class T>
class IAiController {
public:
    virtual ~IAiController() = default;

    virtual const Ref<T>& GetHost() const = 0;
    virtual void SetHost(const Ref<T>& host) = 0;
    virtual const Ref<IAiTarget>& GetAiTarget() const = 0;
    virtual void SetAiTarget(const Ref<IAiTarget>& target) = 0;

    /// Links the blackboard and hands its clock to the host.
    virtual void SetTarget(const Ref<IAiTarget>& target) = 0;
    virtual void Execute() = 0;
};

}  // namespace Tovarin::Qor::Highlights::Core::Ai::Interface
