/*
 * Ties cameras to the display through one lasting state, which holds the draw lists and the
 * painter that cameras share. The scene pass and Render both end in Film, which prepares the lists
 * and paints them before the next camera overwrites them.
 */
#include "engine/graphics/scene/SceneRenderer.h"

#include <optional>

#include "engine/core/Error.h"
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
        for (Camera* camera : Camera::GetAll()) Film(*camera, screen);
    }

    void Film(Camera& camera, RenderTexture& screen) {
        // Made at the first camera, not with the state, because the painter needs a window.
        if (!painter) painter.emplace();
        draws.Prepare(camera);
        painter->Paint(camera, draws, screen);
    }

    SceneDraws draws;
    std::optional<ScenePainter> painter;
};

}  // namespace

void SceneRenderer::Start() {
    Lasting<State>();
}

void SceneRenderer::Render(Camera& camera) {
    RenderTexture* screen = Display::GetScreen();
    if (!screen) throw Error("there is no display to render the camera with");
    Lasting<State>().Film(camera, *screen);
}

}  // namespace Engine
