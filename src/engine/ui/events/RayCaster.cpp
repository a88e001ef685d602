/*
 * Finds the object that a pointer hits by walking the graphics at a point and taking the first
 * whose own canvas has an enabled ray caster.
 */
#include "engine/ui/events/RayCaster.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

const Registration<RayCaster> RayCasterRegistration;

}  // namespace

Ref<SceneObject> RayCaster::Cast(Vector2 screenPoint) {
    // The first match wins, so the result depends on the order of this list, which has to run from
    // the uppermost graphic down.
    for (const Ref<Graphic>& graphic : Canvases::FindGraphicsAt(screenPoint)) {
        const auto caster = Canvas::Around(graphic->GetSceneObject())->GetComponent<RayCaster>();
        if (caster && caster->IsActiveAndEnabled()) return Share(&graphic->GetSceneObject());
    }
    return nullptr;
}

std::vector<const Type*> RayCaster::GetRequiredComponents() const {
    return {&TypeOf<UiRect>(), &TypeOf<Canvas>()};
}

void RayCaster::OnEnable() {
    EventSystem::Start();
}

}  // namespace Engine
