#pragma once

#include "framework/events/BaseMono.h"
#include "highlights/core/ai/interface/IAiController.h"
#include "highlights/core/object/interface/IAnimationObject.h"

namespace Tovarin::Qor::Highlights::Core::Ai {

/// Applies an actor's blackboard to its host each frame: pose, then speed, then a pending action, which it fires once
/// and clears.
///
/// It works in the late step, so that what the tracker wrote in this frame reaches the host in this frame.
class AiController : public BaseMono,
                     public virtual Interface::IAiController<Core::Object::Interface::IAnimationObject> {
public:
    using Host = Core::Object::Interface::IAnimationObject;

    const Ref<Host>& GetHost() const override { return host; }
    void SetHost(const Ref<Host>& newHost) override { host = newHost; }
    const Ref<Interface::IAiTarget>& GetAiTarget() const override { return aiTarget; }
    void SetAiTarget(const Ref<Interface::IAiTarget>& target) override { aiTarget = target; }
    void SetTarget(const Ref<Interface::IAiTarget>& target) override;
    void Execute() override;

    void ListMethods(MethodList& methods) override;

    Ref<Host> host;
    Ref<Interface::IAiTarget> aiTarget;

protected:
    /// Finds the host on its own object, unless one was given.
    void OnCreate() override;

private:
    void OnLateFrame() override { Execute(); }

    /// The named call, with the blackboard as a value.
    void LinkTarget(const Value& target);
};

}  // namespace Tovarin::Qor::Highlights::Core::Ai
