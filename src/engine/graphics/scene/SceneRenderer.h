#pragma once

namespace Engine {

/// Draws the enabled cameras, by depth, in the scene pass of the display: for each, its draws are prepared, then
/// painted.
class SceneRenderer {
public:
    /// Joins the display's scene pass, once; an enabled camera asks for it.
    static void Start();
};

}  // namespace Engine
