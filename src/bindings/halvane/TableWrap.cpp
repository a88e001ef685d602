/*
 * Binds `Table` for Lua, a named set of records that can be queried and changed by key or by
 * select function. It inherits listener methods from `EventDispatcher` and can be linked to a
 * database.
 */
#include "bindings/Unit.h"
#include "framework/data/IDatabase.h"
#include "framework/data/Table.h"

namespace Bindings {

BRASCA_UNIT(Halvane_TableWrap) {
    // The `GetRecord` lambda fixes one signature, with a null key by default. Two constructors
    // take two arguments and are told apart by the second: a list of index fields, or a single
    // string of them. `Count(f)` passes limit 0.
    lua.Class<Table, EventDispatcher>("Table")
        .Method("SetDatabase", &Table::SetDatabase, Names("database"))
        .Method("HasRecord", &Table::HasRecord, Names("recordKey"))
        .Method(
            "GetRecord", [](const Table& self, const Value& key) { return self.GetRecord(key); }, Names("recordKey"),
            Defaults(nullptr))
        .Method("ToDataList", &Table::ToDataList, Names("listData"), Defaults(nullptr))
        .Method("Select", &Table::Select, Names("selectFunction", "listData", "limit"), Defaults(nullptr, 0))
        .Method("Count", &Table::Count, Names("selectFunction", "limit"), Defaults(0))
        .Method("Insert", &Table::Insert, Names("data"))
        .Method("Update", &Table::Update, Names("recordKey", "data"))
        .Method("UpdateByFunction", &Table::UpdateByFunction, Names("func", "data"))
        .Method("Replace", &Table::Replace, Names("data"))
        .Method("Delete", &Table::Delete, Names("recordKey"))
        .Method("DeleteByFunction", &Table::DeleteByFunction, Names("func"))
        .Method("Truncate", &Table::Truncate)
        .Constructor(New<std::string>(), Names("tableName"))
        .Constructor(New<std::string, std::vector<std::string>>(), Names("tableName", "indexFields"))
        .Constructor(New<std::string, std::string_view>(), Names("tableName", "strIndexFields"))
        .Property("Database", &Table::GetDatabase)
        .Property("Name", &Table::GetName)
        .Property("IndexFields", &Table::GetIndexFields)
        .Property("Records", &Table::GetRecords);
}

}  // namespace Bindings
