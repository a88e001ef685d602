/*
 * Measures three uses of the data layer: parsing a 10 MB text against nlohmann-json, getting a key
 * among few and among many, and setting one with and without a listener. The heap figures come
 * from one more run of the work after the timed loop, so that metering does not weigh on the
 * times.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/json/JSON.h"
#include "support/HeapMeter.h"
#include "support/Target.h"

namespace Halvane {
namespace {

/// 10 MB of rows by id: numbers, texts and a nested record.
const std::string& Sheet() {
    // Built on the first call and kept, so both parsers read the very same text.
    static const std::string sheet = [] {
        std::string text = R"({"player":{)";
        // The size is tested before a row is added, so the text runs past 10,000,000 bytes by less
        // than a row. Row 100, for example, gets club_3 and the age 17.
        for (int id = 1; text.size() < 10'000'000; ++id)
            text += fmt::format(
                R"("{0}":{{"player_id":{0},"name":"Player {0}","club":"club_{1}","position":"MF","age":{2},"speed":{1},)"
                R"("shooting":{2}.5,"is_star":false,"icon":"UI/Icons/Players/{0}.png","reward":{{"item_id":{1},"count":{2}}}}},)",
                id, id % 97, 17 + id % 20);
        // Each row ends in a comma; the last one gives way to the brace that closes "player", and
        // the next line closes the whole.
        text.back() = '}';
        return text + '}';
    }();
    return sheet;
}

Ref<Data> ReadAsRecords(const std::string& text) {
    Ref<Data> root;
    // The root arrives through the callback; if that is not called before Parse returns, the
    // result is null.
    JSON::Parse(text, [&](const Ref<Data>& parsed) { root = parsed; });
    return root;
}

nlohmann::json ReadWithNlohmann(const std::string& text) {
    return nlohmann::json::parse(text);
}

template <class Document>
void ParseSheet(benchmark::State& state, Document (*read)(const std::string&)) {
    const std::string& text = Sheet();
    for (auto _ : state) {
        Document document = read(text);
        state.PauseTiming();
        // Emptied while the clock stands still, so that tearing down the document does not count
        // as parsing.
        document = {};
        state.ResumeTiming();
    }
    const Bench::HeapMeter heap;
    // The document has to be alive while the held bytes are read; the peak also covers what the
    // parser needed only on the way.
    const Document document = read(text);
    state.counters["held"] = heap.HeldBytes();
    state.counters["peak"] = heap.PeakBytes();
}
BENCHMARK_CAPTURE(ParseSheet, records, ReadAsRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseSheet, nlohmann, ReadWithNlohmann)->Unit(benchmark::kMillisecond);

void DataGet(benchmark::State& state) {
    const auto record = Make<Data>();
    for (int i = 0; i < state.range(0); ++i) record->Set(fmt::format("key{}", i), i);
    // Made once, outside the loop, so that only the lookup is timed.
    const Value key = "key0";
    for (auto _ : state) benchmark::DoNotOptimize(record->Get(key));
}
BENCHMARK(DataGet)->Arg(10)->Arg(100'000);

void DataSet(benchmark::State& state, bool isHeard) {
    const auto record = Make<Data>();
    if (isHeard) record->AddListener(DataEvent::OnUpdate, [](const Ref<IEvent>&) {});
    int level = 0;
    // The level alternates between 1 and 0, so each Set really changes the value.
    for (auto _ : state) record->Set("level", level ^= 1);

    const Bench::HeapMeter heap;
    // 2 differs from whatever the loop left behind, so this Set is a change as well, of a key that
    // already exists.
    record->Set("level", 2);
    state.counters["allocations"] = heap.Allocations();
}
BENCHMARK_CAPTURE(DataSet, unheard, false);
BENCHMARK_CAPTURE(DataSet, heard, true);

const Bench::Target ParseTime("Parsing a 10 MB sheet against nlohmann-json", {"ParseSheet/records"},
                              {"ParseSheet/nlohmann"}, 1);
const Bench::Target ParseMemory("The memory that it then holds", {"ParseSheet/records", "held"},
                                {"ParseSheet/nlohmann", "held"}, 1);
const Bench::Target GetTime("A Get among 100,000 keys against 10", {"DataGet/100000"}, {"DataGet/10"}, 4);
const Bench::Target SetAllocations("Allocations of a Set that nobody hears", {"DataSet/unheard", "allocations"}, 0);

}  // namespace
}  // namespace Halvane
