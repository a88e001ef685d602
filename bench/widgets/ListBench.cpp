#include "engine/ui/graphics/UiImage.h"
#include "support/ListStage.h"
#include "support/Target.h"

namespace Tovarin::Qor::UI {
namespace {

using Testing::Frames;

/// Engine objects made so far in the run, counted by their ids, less those of the probe itself.
std::int32_t MadeSoFar() {
    return Make<SceneObject>()->GetId();
}

/// A frame of a vertical grid of four cells a line that scrolls 7 units a frame, back and forth over 600, whatever the
/// number of records: the same cells come and go.
void GridScrollFrame(benchmark::State& state) {
    const Testing::ListStage stage;
    stage.cell->AddComponent<Engine::UiImage>();
    const auto grid = stage.AddList<ScrollViewReused>();
    grid->layout = ScrollViewReused::Layout::Vertical;
    grid->maxPerLine = 4;
    const auto provider = Make<DataProvider>();
    for (auto i = state.range(0); i > 0; --i) provider->Add(Data::Of({{"n", static_cast<int>(i)}}));
    int inits = 0;
    grid->onInitItem = [&inits](const Ref<SceneObject>&, const Ref<IData>& record, int) {
        benchmark::DoNotOptimize(record);
        ++inits;
    };
    grid->SetItemPrefab(stage.cell);
    grid->SetDataProvider(provider);

    float offset = 0, speed = 7;
    const auto scroll = [&] {
        if (offset + speed > 600 || offset + speed < 0) speed = -speed;
        offset += speed;
        stage.content->SetAnchoredPosition({0, offset});
        Frames::Step();
    };
    for (int i = 0; i < 300; ++i) scroll();

    const std::int32_t probe = MadeSoFar();
    const std::int32_t before = MadeSoFar();
    const std::int32_t perProbe = before - probe;
    inits = 0;
    for (auto _ : state) scroll();
    state.counters["inits"] = {static_cast<double>(inits), benchmark::Counter::kAvgIterations};
    state.counters["objects"] = static_cast<double>(MadeSoFar() - before - perProbe);
    state.counters["children"] = stage.content->GetSceneObject().GetChildCount();
    Engine::FrameLoop::ShutDown();
}
BENCHMARK(GridScrollFrame)->Arg(100)->Arg(100'000);

const Bench::Target Cost("A frame of scrolling a grid of 100,000 records against one of 100",
                         {"GridScrollFrame/100000"}, {"GridScrollFrame/100"}, 1.2);
const Bench::Target Objects("Engine objects made while it scrolls", {"GridScrollFrame/100000", "objects"}, 0);

}  // namespace
}  // namespace Tovarin::Qor::UI
