#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Sunlight along its object's z axis, on the objects of the layers in its culling mask. Renderers that have a
/// lightmap take their light from it instead.
class Light final : public Behaviour {
public:
    /// The enabled lights on active objects, oldest first.
    static std::span<Light* const> GetAll();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    std::uint32_t GetCullingMask() const { return static_cast<std::uint32_t>(_cullingMask); }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = static_cast<std::int32_t>(mask); }

    void ListFields(FieldList& fields) override;

protected:
    bool RunsInPreview() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color = Color::White;
    float _intensity = 1;
    std::int32_t _cullingMask = -1;
};

}  // namespace Engine
