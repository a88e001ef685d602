/*
 * Asks the main camera for a depth texture once; a camera that becomes main later is not asked.
 */
#include "highlights/utils/Water.h"

#include "engine/graphics/scene/Camera.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

const Engine::Registration<Water> WaterRegistration;

}  // namespace

void Water::Start() {
    if (Engine::Camera* camera = Engine::Camera::GetMain())
        camera->SetDepthTextureMode(Engine::DepthTextureMode::Depth);
}

}  // namespace Tovarin::Qor::Highlights::Utils
