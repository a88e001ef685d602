#pragma once

#include "engine/scene/Behaviour.h"

/// A mouse-orbit camera that any scene may carry: it circles `follow`, or the object named "Player", while the primary
/// button is held.
class ThirdPersonCamera : public Engine::Behaviour {
public:
    static constexpr std::string_view PlayerName = "Player";

    void ListFields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::Transform> follow;
    float m_fDistance = 7;

    /// Degrees per unit of pointer axis, over 10, for both axes.
    float m_fXSpeed = 350;
    float m_fYMinLimit = 0.1f;
    float m_fYMaxLimit = 89.9f;

    /// Pitch, in degrees.
    float m_fYRot = 0;

protected:
    std::vector<const Engine::Type*> GetRequiredComponents() const override;
    void Start() override;

private:
    void OnLateFrame() override;

    /// Yaw, in degrees.
    float m_fXRot = 0;
};
