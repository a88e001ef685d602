/*
 * Enters itself into the frame loop when constructed and loads its scene on the first run.
 */
#include "engine/assets/SceneLoad.h"

#include "engine/assets/SceneAsset.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void SceneLoad::OnConstructed() {
    FrameLoop::Add(FramePhase::Downloads, {this, &SceneLoad::Run});
}

void SceneLoad::Run() {
    // Leaving the loop and setting the flag come before the load, which may throw: a failed load
    // must not run again and still counts as done.
    FrameLoop::Remove(FramePhase::Downloads, {this, &SceneLoad::Run});
    _isDone = true;
    _scene = SceneAsset::Load(_path, _mode);
}

}  // namespace Engine
