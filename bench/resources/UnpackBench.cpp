/*
 * Compares unpacking a pack set with copying the same files loose. Both benchmarks draw on one
 * sample, built at its first use, and start each pass with the output folder removed and the disk
 * flushed, outside the timed part.
 */
#include <fmt/format.h>

#include "engine/scene/FrameLoop.h"
#include "engine/system/files/Files.h"
#include "resources/AssetBundlePacker.h"
#include "support/HeapMeter.h"
#include "support/Target.h"
#include "support/TempFolder.h"

namespace Tovarin::Qor {
namespace {

namespace fs = std::filesystem;
using Engine::Files;

// 400 files of 512 KiB make 200 MiB.
constexpr int FileCount = 400;
constexpr int FileSize = 512 << 10;
constexpr int PackFileSize = 8 << 20;

/// 200 MB of files, loose and as a pack set.
struct Sample {
    Sample() {
        // File 123 goes to folder 3 and is filled with the byte 123; above 255 the bytes start
        // over, so file 300 holds 44.
        for (int i = 0; i < FileCount; ++i)
            Files::Replace(loose / fmt::format("{}/{}.grebund", i % 10, i), Bytes(FileSize, static_cast<std::byte>(i)),
                           Engine::Durability::Deferred);
        AssetBundlePacker().Pack(loose, set, PackFileSize);
    }

    static const Sample& WithNoOutput(benchmark::State& state) {
        state.PauseTiming();
        // Built within the pause, so the pass that happens to come first does not pay for it.
        static const Sample sample;
        fs::remove_all(sample.out);
        // Writes still waiting, from the deferred files of the sample or from the last pass, would
        // otherwise slow the pass that follows.
        Files::Flush(sample.folder.GetPath());
        state.ResumeTiming();
        return sample;
    }

    // Must stay the first member: the paths below are made from it, and members are initialised in
    // the order of declaration.
    Testing::TempFolder folder;
    const fs::path loose = folder / "loose", set = folder / "set", out = folder / "out";
};

/// Like unpacking, it waits until the files are on the disk.
void Copy(benchmark::State& state) {
    for (auto _ : state) {
        const Sample& sample = Sample::WithNoOutput(state);
        fs::copy(sample.loose, sample.out, fs::copy_options::recursive);
        Files::Flush(sample.out);
    }
}
// Waiting for the disk takes no CPU time, so the real time has to decide how long the benchmark
// runs.
BENCHMARK(Copy)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();

void Unpack(benchmark::State& state) {
    for (auto _ : state) {
        const Sample& sample = Sample::WithNoOutput(state);
        const Bench::HeapMeter heap;
        const auto packer = Make<AssetBundlePacker>();
        // Unpack only starts the work; the steps of the frame loop below carry it on until there
        // is an outcome.
        packer->Unpack(sample.set, sample.out);
        while (packer->GetOutcome() == AssetBundlePacker::Outcome::Unfinished) Engine::FrameLoop::Step();
        if (packer->GetOutcome() != AssetBundlePacker::Outcome::Complete) state.SkipWithError("files were lost");
        // The peak in units of one pack file: 12 MiB show as 1.5. The packer is made after the
        // meter, so its own memory counts too.
        state.counters["packFilesHeld"] = heap.PeakBytes() / PackFileSize;
    }
}
BENCHMARK(Unpack)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();

const Bench::Target UnpackTime("Unpacking 200 MB against copying the same files", {"Unpack"}, {"Copy"}, 2);
const Bench::Target UnpackMemory("The pack files' worth of memory that it holds", {"Unpack", "packFilesHeld"}, 2);

}  // namespace
}  // namespace Tovarin::Qor
