#pragma once

#include "framework/events/BaseMono.h"
#include "highlights/core/object/interface/IBaseObject.h"

namespace Tovarin::Qor::Highlights::Core::Object {

/// Keeps a pose and puts its object there every frame.
class BaseObject : public BaseMono, public virtual Interface::IBaseObject {
public:
    void SetPosition(Vector3 newPosition) override;
    void SetRotation(Engine::Rotation newRotation) override;

    void ListFields(FieldList& fields) override;

    /// A player's turn rate, the ball's spin factor.
    float rotateSpeed = 5;
    Vector3 position;
    /// All zeros until set, which counts as no rotation.
    Engine::Rotation rotation{0, 0, 0, 0};
    Vector3 lastPosition;
    Engine::Rotation lastRotation{0, 0, 0, 0};

protected:
    void Start() override;

    /// The per-frame step: the pose is applied, rotation first.
    virtual void Step();

private:
    void OnFrame() override { Step(); }
};

}  // namespace Tovarin::Qor::Highlights::Core::Object
