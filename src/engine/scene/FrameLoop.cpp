/*
 * Drives one frame through a fixed order: input, downloads, starts, fixed steps, frame callbacks,
 * late callbacks, layout and drawing. Work added to a phase is kept in a list per phase, held in
 * one lasting state with the playing and in-frame flags.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptComponent.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "engine/system/input/Input.h"

namespace Engine {
namespace {

struct LoopState {
    // Sized by the last phase, so `Drawing` must stay last: its value 5 gives 6 lists.
    std::array<std::vector<Action>, static_cast<size_t>(FramePhase::Drawing) + 1> phases;
    bool isPlaying = true;
    bool isInFrame = false;
};

std::vector<Action>& WorkOf(FramePhase phase) {
    return Lasting<LoopState>().phases[static_cast<size_t>(phase)];
}

void Run(FramePhase phase) {
    std::vector<Action>& work = WorkOf(phase);
    // Each action is copied before it runs, since it may add work and so move the vector's
    // storage. Work added meanwhile falls outside the count and first runs in the next frame.
    for (size_t i = 0, count = work.size(); i < count; ++i) Guarded(Action(work[i]));
    // Removed entries stay as empty actions until here, which keeps the indexes steady during the
    // walk.
    std::erase(work, Action());
}

}  // namespace

void FrameLoop::Step() {
    bool& isInFrame = Lasting<LoopState>().isInFrame;
    if (isInFrame) throw Error("a frame cannot begin inside another");
    isInFrame = true;
    // Clears the flag also when something below throws; otherwise every later frame would be
    // refused.
    const ScopeExit leave([&] { isInFrame = false; });

    Time::BeginFrame();
    Input::BeginFrame();
    Run(FramePhase::Input);
    DownloadRequest::PumpAll();
    Run(FramePhase::Downloads);
    Behaviour::StartNewcomers();
    // May run several times in a frame or not at all, so fixed steps and frames need not match in
    // number.
    while (Time::NextFixedStep()) {
        Behaviour::RunAll(Behaviour::FixedTick);
        ScriptComponent::AdvanceRoutines(Beat::FixedStep);
    }
    Behaviour::RunAll(Behaviour::FrameTick);
    ScriptComponent::RunDueCalls();
    ScriptComponent::AdvanceRoutines(Beat::Frame);
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    Behaviour::RunAll(Behaviour::LateTick);
    Run(FramePhase::Layout);
    Run(FramePhase::Drawing);
    ScriptComponent::AdvanceRoutines(Beat::EndOfFrame);
    EngineObject::FinishDestruction();
}

void FrameLoop::Add(FramePhase phase, const Action& work) {
    WorkOf(phase).push_back(work);
}

void FrameLoop::Remove(FramePhase phase, const Action& work) {
    // Replaces every equal entry. The copy matters when `work` refers to an entry of this list,
    // which would be overwritten midway.
    std::ranges::replace(WorkOf(phase), Action(work), Action());
}

bool FrameLoop::IsPlaying() {
    return Lasting<LoopState>().isPlaying;
}

void FrameLoop::SetPlaying(bool isPlaying) {
    Lasting<LoopState>().isPlaying = isPlaying;
}

void FrameLoop::ShutDown() {
    Scene::CloseAll();
    EngineObject::FinishDestruction();
    Threads::JoinWorkers();
}

}  // namespace Engine
