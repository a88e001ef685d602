#pragma once

#include <span>

#include "engine/core/Enumeration.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::Highlights::Utils {

class CameraController;

/// Moves its object along two of its local axes by dragging, within limits that narrow toward their middle as the
/// camera of `cameraController` zooms out.
class FollowTarget : public BaseMono {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    void IgnorePointerOverGameObject() { _ignorePointerOverGameObject = true; }

    /// Takes the offsets from where the object stands.
    void ResetPosition();

    void ListFields(FieldList& fields) override;

    Ref<CameraController> cameraController;
    Axis xControl = Axis::X;
    Axis yControl = Axis::Y;
    bool flipX = false;
    bool flipY = false;
    float xSpeed = 60;
    float ySpeed = 60;
    float xMinLimit = -20;
    float xMaxLimit = 20;
    float yMinLimit = -20;
    float yMaxLimit = 20;

protected:
    void Start() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    float _x = 0;
    float _y = 0;
    bool _isDown = false;
    bool _lastDown = false;
    bool _isPointerOverGameObject = false;
    bool _ignorePointerOverGameObject = false;
};

std::span<const EnumEntry> EnumEntries(FollowTarget::Axis);

}  // namespace Tovarin::Qor::Highlights::Utils
