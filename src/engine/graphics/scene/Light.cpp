/*
 * Keeps the enabled lights in a shared list of plain pointers, in the order they were enabled.
 */
#include "engine/graphics/scene/Light.h"

#include <vector>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Light> LightRegistration;

std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

std::span<Light* const> Light::GetAll() {
    // The span looks into the live list, so enabling or disabling a light may invalidate it.
    return Enabled();
}

void Light::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("color", _color).Add("intensity", _intensity).Add("cullingMask", _cullingMask);
}

void Light::OnEnable() {
    // A light that is enabled again goes to the end.
    Enabled().push_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
