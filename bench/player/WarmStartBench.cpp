/*
 * Compares a warm start of the game with an empty window that lives for as many frames. The sample
 * content, with a script added that prints the frame count, is built and served by a local server,
 * and a first start fills the data folder. The measured start then runs to the login entrance,
 * tells its frame count and is ended. CPU time and peak memory of both programs come from their
 * resource usage.
 */
#include "engine/system/display/Screen.h"
#include "engine/system/files/Files.h"
#include "support/Program.h"
#include "support/Target.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace Player {
namespace {

using Engine::Files, Testing::Program;

constexpr char FrameCounter[] = "function CountFrames() print('frames: ' .. Engine.Time.frameCount) end";

double CpuSecondsOf(const Program& program) {
    // Seconds and microseconds as one number: 1 s and 250,000 µs give 1.25.
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec * 1'000'000 + time.tv_usec) / 1e6; };
    return seconds(program.GetUsage().ru_utime) + seconds(program.GetUsage().ru_stime);
}

double PeakMiBOf(const Program& program) {
    // Linux gives ru_maxrss in KiB, so 51,200 becomes 50 MiB.
    return static_cast<double>(program.GetUsage().ru_maxrss) / 1024;
}

/// Gives the frames that it took.
std::string QuitAtLoginEntrance(Program& game) {
    game.Await("sample: login entrance");
    // Sent only once the entrance is reached, so the count covers the whole start. The answer is
    // the text after "frames: ", which later serves as the empty window's argument.
    game.Send("send CountFrames");
    std::string frames = game.Await("frames: ");
    game.Terminate();
    return frames;
}

void WarmStart(benchmark::State& state) {
    // The display and the folder are declared before the programs that use them, and so are
    // destroyed after them.
    const Testing::VirtualDisplay display(Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    const Testing::TempFolder folder;
    std::filesystem::copy(SAMPLE "/content", folder / "source", std::filesystem::copy_options::recursive);
    // Has to be in the source folder before the build below, which turns that folder into the
    // package.
    Files::Replace(folder / "source/Lua/CountFrames.lua", FrameCounter);
    Program({PROGRAMS "/brasca-content", "build", folder / "source", folder / "out"}).Finish();
    // Port 0 lets the system choose a free port, so the command below has to take the address from
    // the server's output.
    Program server(
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the folder's macro and the name form one path
        {PROGRAMS "/brasca-devserver", "--root", folder / "out", "--config", SAMPLE "/config.json", "--port", "0"});
    const std::vector<std::string> command{
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the folder's macro and the name form one path
        PROGRAMS "/brasca", "--package",       folder / "out/package",       "--data",
        folder / "data",    "--config-server", server.Await("listening on ")};
    // Uses the same data folder as the measured start; without this run the loop would time a cold
    // start.
    Program firstStart(command);
    QuitAtLoginEntrance(firstStart);

    for (auto _ : state) {
        Program game(command);
        const std::string frames = QuitAtLoginEntrance(game);
        Program empty({EMPTY_WINDOW, frames});
        empty.Finish();
        state.counters["frames"] = std::stod(frames);
        state.counters["cpuSeconds"] = CpuSecondsOf(game);
        state.counters["emptyCpuSeconds"] = CpuSecondsOf(empty);
        state.counters["extraMiB"] = PeakMiBOf(game) - PeakMiBOf(empty);
    }
}
BENCHMARK(WarmStart)->Iterations(1)->Unit(benchmark::kSecond);

const Bench::Target Cpu("CPU time of a warm start, against an empty window", {"WarmStart", "cpuSeconds"},
                        {"WarmStart", "emptyCpuSeconds"}, 2);
const Bench::Target Memory("MiB of memory that it takes beyond an empty window", {"WarmStart", "extraMiB"}, 40);

}  // namespace
}  // namespace Player
