/*
 * Drops the mesh and the references to texture and material on release.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

namespace Engine {
namespace {

const Registration<CanvasRenderer> CanvasRendererRegistration;

}  // namespace

void CanvasRenderer::Release() {
    mesh = {};
    texture = nullptr;
    material = nullptr;
}

}  // namespace Engine
