/*
 * Keeps the list of enabled renderers, which each one joins in OnEnable and leaves in OnDisable.
 * SceneDraws walks it for every camera it prepares.
 */
#include "engine/graphics/scene/Renderer.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Renderer> RendererRegistration;

std::vector<Renderer*>& Renderers() {
    // Made on first use, so it doesn't depend on the order in which files initialize their
    // statics.
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

std::span<Renderer* const> Renderer::GetAll() {
    return Renderers();
}

void Renderer::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("materials", _materials).Add("lightmapIndex", _lightmapIndex);
    fields.Add("lightmapScaleOffset", _lightmapScaleOffset).Add("sortingOrder", _sortingOrder);
}

// An override must call this, or its renderer is never drawn.
void Renderer::OnEnable() {
    Renderers().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Renderers(), this);
    // Prepare no longer visits a disabled renderer, so nothing else would clear the flag.
    _isVisible = false;
}

}  // namespace Engine
