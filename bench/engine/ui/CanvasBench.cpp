/*
 * Puts up 250 images in a grid and 250 free labels, then times frames through to the collected
 * draw list. The rebuild counts are read before and after the timed loop, and their difference
 * leaves out the first layout, which the step before the loop does. With the argument 0 nothing
 * changes between frames.
 */
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/UiText.h"
#include "support/Frames.h"
#include "support/Target.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

/// Frames of 250 images in a grid and 250 labels, as far as the draw list; with the argument 1, one label changes.
void ScreenOf500Graphics(benchmark::State& state) {
    const Testing::UiStage stage;
    const auto grid = stage.Add<GridLayoutGroup>({0, 0, 800, 600});
    grid->SetCellSize({30, 30});
    for (int i = 0; i < 250; ++i) stage.Add<UiImage>({}, grid);
    Ref<UiText> label;
    for (int i = 0; i < 250; ++i) {
        // The labels overlap in a diagonal: number 3 spans from 3,3 to 103,23. After the loop the
        // variable still holds the last one, which is the label that changes.
        label = stage.Add<UiText>(Rect::Between({i, i}, {i + 100, i + 20}));
        label->SetText("Player " + std::to_string(i));
    }
    Testing::Frames::Step();

    const Canvases::Counts before = Canvases::GetRebuildCounts();
    int score = 0;
    for (auto _ : state) {
        // Counting up gives a new text in each frame; a repeated one might leave nothing to
        // rebuild.
        if (state.range(0)) label->SetText(std::to_string(++score));
        Testing::Frames::Step();
        benchmark::DoNotOptimize(Canvases::CollectDraws());
    }
    const Canvases::Counts after = Canvases::GetRebuildCounts();
    const auto rebuilds = static_cast<double>(after.layouts + after.meshes - before.layouts - before.meshes);
    // kAvgIterations divides the total by the number of frames, so 1,000 rebuilds in 1,000 frames
    // show as 1.
    state.counters["rebuilds"] = {rebuilds, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = static_cast<double>(Canvases::CollectDraws().GetBatches().size());
    FrameLoop::ShutDown();
}
BENCHMARK(ScreenOf500Graphics)->Arg(0)->Arg(1);

const Bench::Target Still("Layouts and meshes rebuilt in a still frame of 500 graphics",
                          {"ScreenOf500Graphics/0", "rebuilds"}, 0);
const Bench::Target OneLabel("The same when one label changes", {"ScreenOf500Graphics/1", "rebuilds"}, 1);
const Bench::Target Draws("Draw calls for 250 images and 250 labels", {"ScreenOf500Graphics/0", "draws"}, 2);

}  // namespace
}  // namespace Engine
