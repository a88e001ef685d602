/*
 * Gives Lua the Pair class for text keys and Data records, with comparison and text conversion
 * through metamethods.
 */
#include "bindings/Unit.h"
#include "bindings/system/MapMembers.h"
#include "framework/data/Data.h"

namespace Bindings {

// Lua consults __eq when two distinct objects are compared with ==, and __tostring in tostring and
// print.
BRASCA_UNIT(System_Collections_Generic_Pair_string_Halvane_DataWrap) {
    // Scripts compare pairs by their key and record.
    lua.Class<Pair, void>("Pair_string_Halvane_Data")
        .Method("ToString", &Pair::ToString)
        .Constructor(New<>())
        .Constructor(New<std::string, Ref<Data>>(), Names("key", "value"))
        .Function("__eq", AreEqual, Names("a", "b"))
        .Function("__tostring", TextOf, Names("value"))
        .Property("Key", &Pair::key)
        .Property("Value", &Pair::value);
}

}  // namespace Bindings
