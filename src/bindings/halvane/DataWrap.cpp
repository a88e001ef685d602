#include "bindings/Unit.h"
#include "framework/data/Data.h"
#include "framework/data/ITable.h"

namespace Bindings {

BRASCA_UNIT(Halvane_DataWrap) {
    lua.Class<Data, EventDispatcher>("Data")
        .Method("GetIndex", &Data::GetIndex)
        .Method("Clone", &Data::Clone, Defaults(false))
        .Method("Update", &Data::Update)
        .Method<Value (Data::*)(const Value&) const>("Get", &Data::Get)
        .Method("Set", &Data::Set)
        .Method("Delete", &Data::Delete)
        .Method("GetString", &Data::GetString)
        .Method("GetBool", &Data::GetBool)
        .Method("GetFloat", &Data::GetFloat)
        .Method("GetInt", &Data::GetInt)
        .Method("GetLong", &Data::GetLong)
        .Method("GetDouble", &Data::GetDouble)
        .Method("ToDataList", &Data::ToDataList, Defaults(nullptr))
        .Method("Select", &Data::Select, Defaults(nullptr, 0))
        .Method("Count", &Data::Count, Defaults(0))
        .Method("ToString", &Data::ToString)
        .Constructors<New<>, New<Ref<ITable>>, New<Ref<ITable>, bool>>()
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
