#include "engine/graphics/scene/SceneRenderer.h"

#include <optional>

#include "engine/core/Lasting.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/ScenePainter.h"

namespace Engine {
namespace {

struct State {
    State() {
        Display::AddPainter(Display::Pass::Scene, [this](RenderTexture& screen) { Paint(screen); });
    }

    void Paint(RenderTexture& screen) {
        if (Camera::GetAll().empty()) return;
        if (!painter) painter.emplace();
        for (Camera* camera : Camera::GetAll()) {
            draws.Prepare(*camera);
            painter->Paint(*camera, draws, screen);
        }
    }

    SceneDraws draws;
    std::optional<ScenePainter> painter;
};

}  // namespace

void SceneRenderer::Start() {
    Lasting<State>();
}

}  // namespace Engine
