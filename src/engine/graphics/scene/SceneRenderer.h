#pragma once

namespace Engine {

class Camera;

/// Draws the enabled cameras, by depth, in the scene pass of the display: for each, its draws are prepared, then
/// painted.
class SceneRenderer {
public:
    /// Joins the display's scene pass, once; an enabled camera asks for it.
    static void Start();

    /// Draws one camera now, enabled or not, as a frame would; throws without a display to draw with.
    static void Render(Camera& camera);
};

}  // namespace Engine
