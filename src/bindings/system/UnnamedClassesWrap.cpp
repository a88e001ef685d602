/*
 * Registers script access to enumerators, lists, maps, progress records and dates, all through
 * unnamed classes. Members are chained onto each class as member pointers or small lambdas. Lists
 * and maps go through shared helpers, called once for each element type, so a container of another
 * element type needs a line of its own here.
 */
#include "bindings/Unit.h"
#include "bindings/system/MapMembers.h"
#include "engine/text/DateTime.h"
#include "framework/data/ITable.h"
#include "resources/ProgressInfo.h"
#include "resources/ResourceItem.h"

namespace Bindings {
namespace {

// The part is a template argument, so each instantiation is a plain function that can serve as a
// property getter. Every read splits the time into its parts again.
template <auto Part>
int PartOf(DateTime time) {
    return time.GetParts().*Part;
}

}  // namespace

// What scripts are handed, but have no class table for.
BRASCA_UNIT(System_UnnamedClassesWrap) {
    // A generic `for` calls its iterator with a state and a control value. The enumerator keeps
    // its own position, so both are ignored.
    lua.UnnamedClass<Enumerator>().Method(
        "__call", [](Enumerator& self, Ignored, Ignored) { return self.Next(); }, Names("state", "control"));
    lua.UnnamedClass<ListView>()
        .Method(
            ".geti", [](const ListView& self, int index) { return self.at(RequireIndex(index, self.count())); },
            Names("index"))
        .Method("Items", &ListView::Items)
        .Property("Count", [](const ListView& self) { return self.count(); });

    AddListAccess(lua.UnnamedClass<List<float>>());
    AddListAccess(lua.UnnamedClass<List<Ref<ResourceItem>>>());
    lua.UnnamedClass<ProgressInfo>()
        .Field("maxValue", &ProgressInfo::maxValue)
        .Field("value", &ProgressInfo::value)
        .Field("maxStep", &ProgressInfo::maxStep)
        .Field("step", &ProgressInfo::step)
        .Field("progress", &ProgressInfo::progress)
        .Field("stepName", &ProgressInfo::stepName);
    MapMembers<Value>::Add(lua.UnnamedClass<Map<Value>>());
    MapMembers<std::string>::Add(lua.UnnamedClass<Map<std::string>>());
    MapMembers<Ref<IData>>::Add(lua.UnnamedClass<Map<Ref<IData>>>());
    MapMembers<Ref<ITable>>::Add(lua.UnnamedClass<Map<Ref<ITable>>>());

    using Parts = DateTime::Parts;
    // Lua has no events for `>` and `>=`: it swaps the operands and uses these two.
    lua.UnnamedClass<DateTime>()
        .Method("Format", &DateTime::Format, Names("pattern"))
        .Method("ToLocal", &DateTime::ToLocal)
        .Function(
            "__lt", [](DateTime a, DateTime b) { return a < b; }, Names("a", "b"))
        .Function(
            "__le", [](DateTime a, DateTime b) { return a <= b; }, Names("a", "b"))
        .Property("ticks", &DateTime::GetTicks)
        .Property("year", PartOf<&Parts::year>)
        .Property("month", PartOf<&Parts::month>)
        .Property("day", PartOf<&Parts::day>)
        .Property("hour", PartOf<&Parts::hour>)
        .Property("minute", PartOf<&Parts::minute>)
        .Property("second", PartOf<&Parts::second>)
        .Property("millisecond", PartOf<&Parts::millisecond>)
        .Property("weekday", PartOf<&Parts::weekday>);
}

}  // namespace Bindings
