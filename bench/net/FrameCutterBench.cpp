/*
 * Feeds a stream of whole frames to a FrameCutter in pieces of at most SocketClient::MaxRead, and
 * times it by the bytes passed through. The stream is either 256 frames with bodies of 64 KiB or a
 * single one of 16 MiB.
 */
#include "net/SocketClient.h"
#include "support/Target.h"

namespace Halvane {
namespace {

constexpr std::size_t BytesPerRun = 16 << 20;

void CutFrames(benchmark::State& state, std::size_t bodySize) {
    const Bytes frame = FrameCutter::MakeFrame(Bytes(bodySize), EndianType::BigEndian);
    Bytes stream;
    while (stream.size() < BytesPerRun) stream.insert(stream.end(), frame.begin(), frame.end());

    // One cutter serves all passes: the stream ends with a whole frame, so the next pass starts at
    // a frame's beginning.
    FrameCutter cutter(EndianType::BigEndian);
    for (auto _ : state) {
        for (ByteSpan rest = stream; !rest.empty();) {
            const ByteSpan read = rest.first(std::min<std::size_t>(rest.size(), SocketClient::MaxRead));
            // back() needs a body that is not empty, which both sizes give.
            cutter.Feed(read, [](Bytes body) { benchmark::DoNotOptimize(body.back()); });
            rest = rest.subspan(read.size());
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}
BENCHMARK_CAPTURE(CutFrames, Small, 64 << 10);
BENCHMARK_CAPTURE(CutFrames, Huge, BytesPerRun);

const Bench::Target Huge("One 16 MiB frame against as many bytes in 64 KiB frames", {"CutFrames/Huge"},
                         {"CutFrames/Small"}, 3);

}  // namespace
}  // namespace Halvane
