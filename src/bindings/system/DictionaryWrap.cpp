#include "bindings/Unit.h"
#include "bindings/system/MapMembers.h"
#include "framework/data/Data.h"
#include "framework/singletons/Singleton.h"

namespace Bindings {
namespace {

using Records = Map<Ref<Data>>;

/// Maps compare their keys byte by byte, so this is the only comparer that there is to pass on.
class KeyComparer final : public Object {};

/// A map grows as it needs to, whatever room was asked for.
Ref<Records> WithCapacity(int capacity, const KeyComparer*) {
    RequireCapacity(capacity);
    return Make<Records>();
}

Ref<Records> CopyOf(const Records& other, const KeyComparer*) {
    auto map = Make<Records>();
    other.ForEach([&](const std::string& key, const Ref<Data>& record) { map->Set(key, record); });
    return map;
}

}  // namespace

BRASCA_UNIT(System_Collections_Generic_Dictionary_string_Halvane_DataWrap) {
    MapMembers<Ref<Data>>::Add(lua.Class<Records>("Dictionary_string_Halvane_Data"))
        .Method("GetSerializationData", [](const Records& self) { return MapMembers<Ref<Data>>::PairsOf(self); })
        .Method(
            "OnDeserialized",
            [](Records& self, const std::vector<Pair>& data) {
                for (const auto& [key, value] : data) self.Set(key, value.To<Ref<Data>>());
            },
            Names("data"))
        .Constructor(New<>())
        .Constructor(WithCapacity, Names("capacity", "comparer"), Defaults(nullptr))
        .Constructor(CopyOf, Names("other", "comparer"), Defaults(nullptr))
        .Constructor([](const KeyComparer*) { return Make<Records>(); }, Names("comparer"))
        .Property("Comparer", [](const Records&) { return Singleton<KeyComparer>::Instance(); });

    lua.UnnamedClass<KeyComparer>().Method(
        "AreEqual", [](const KeyComparer&, std::string_view a, std::string_view b) { return a == b; }, Names("a", "b"));
}

}  // namespace Bindings
