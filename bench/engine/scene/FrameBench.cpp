/*
 * Times a frame over 10 and over 10,000 objects that carry a bare ScriptComponent, then counts the
 * allocations of 100 more frames. For a thousand times the components a ratio of 2 leaves an idle
 * one hardly any cost.
 */
#include "engine/scene/ScriptComponent.h"
#include "support/Frames.h"
#include "support/HeapMeter.h"
#include "support/Target.h"

namespace Engine {
namespace {

using Testing::Frames;

void IdleFrame(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("idle")->AddComponent<ScriptComponent>();
    Frames::Step(2);
    for (auto _ : state) Frames::Step();

    const Bench::HeapMeter heap;
    Frames::Step(100);
    state.counters["allocations"] = heap.Allocations();
    FrameLoop::ShutDown();
}
BENCHMARK(IdleFrame)->Arg(10)->Arg(10'000);

const Bench::Target Cost("A frame over 10,000 idle components against 10", {"IdleFrame/10000"}, {"IdleFrame/10"}, 2);
const Bench::Target Allocations("Allocations in 100 such frames", {"IdleFrame/10000", "allocations"}, 0);

}  // namespace
}  // namespace Engine
