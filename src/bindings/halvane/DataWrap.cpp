/*
 * Binds the keyed record type `Data` for Lua, covering generic and typed reads, writes, deletion,
 * filtering and the strings used as event field names. It inherits the listener methods of
 * `EventDispatcher`, and a record can be built alone or for an `ITable`.
 */
#include "bindings/Unit.h"
#include "framework/data/Data.h"
#include "framework/data/ITable.h"

namespace Bindings {

BRASCA_UNIT(Halvane_DataWrap) {
    // `Get` spells out its member-pointer type to pick the const overload that takes and returns a
    // `Value`. Defaults fill the trailing parameters, so `Select(f)` runs as `Select(f, nullptr,
    // 0)`. Scripts look members up by these exact strings, so `StringIndexSeperator` must keep its
    // spelling.
    lua.Class<Data, EventDispatcher>("Data")
        .Method("GetIndex", &Data::GetIndex)
        .Method("Clone", &Data::Clone, Names("withTable"), Defaults(false))
        .Method("Update", &Data::Update, Names("data"))
        .Method<Value (Data::*)(const Value&) const>("Get", &Data::Get, Names("dataKey"))
        .Method("Set", &Data::Set, Names("dataKey", "value"))
        .Method("Delete", &Data::Delete, Names("dataKey"))
        .Method("GetString", &Data::GetString, Names("key"))
        .Method("GetBool", &Data::GetBool, Names("key"))
        .Method("GetFloat", &Data::GetFloat, Names("key"))
        .Method("GetInt", &Data::GetInt, Names("key"))
        .Method("GetLong", &Data::GetLong, Names("key"))
        .Method("GetDouble", &Data::GetDouble, Names("key"))
        .Method("ToDataList", &Data::ToDataList, Names("listData"), Defaults(nullptr))
        .Method("Select", &Data::Select, Names("selectFunction", "listData", "limit"), Defaults(nullptr, 0))
        .Method("Count", &Data::Count, Names("selectFunction", "limit"), Defaults(0))
        .Method("ToString", &Data::ToString)
        .Constructor(New<>())
        .Constructor(New<Ref<ITable>>(), Names("table"))
        .Constructor(New<Ref<ITable>, bool>(), Names("table", "enableDispatchEvent"))
        .Constant("StringKey", Data::StringKey)
        .Constant("StringValue", Data::StringValue)
        .Constant("StringOldValue", Data::StringOldValue)
        .Constant("StringNewValue", Data::StringNewValue)
        .Constant("StringIndexSeperator", Data::StringIndexSeperator)
        .Property("Table", &Data::GetTable, &Data::SetTable)
        .Property("Keys", &Data::GetKeys)
        .Property("Values", &Data::GetValues)
        .Property("Dictionary", &Data::GetDictionary);
}

}  // namespace Bindings
