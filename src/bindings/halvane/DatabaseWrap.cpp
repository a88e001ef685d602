/*
 * Binds `Database` for Lua as a named set of tables whose records are reached by table name plus
 * either a record key or a select function. The key and function variants have separate names, so
 * a script's choice never depends on the argument's type.
 */
#include "bindings/Unit.h"
#include "framework/data/Database.h"
#include "framework/data/ITable.h"

namespace Bindings {

BRASCA_UNIT(Halvane_DatabaseWrap) {
    // `GetTable` uses a lambda to fix one signature: a const database and a name. Only the last
    // parameters have defaults, so `Select("t", f)` passes a null list and limit 0, and
    // `GetRecord("t")` passes a null key.
    lua.Class<Database, EventDispatcher>("Database")
        .Method("AddTable", &Database::AddTable, Names("table"))
        .Method(
            "GetTable", [](const Database& self, std::string_view name) { return self.GetTable(name); },
            Names("tableName"))
        .Method("DropTable", &Database::DropTable, Names("tableName"))
        .Method("HasTable", &Database::HasTable, Names("tableName"))
        .Method("GetRecord", &Database::GetRecord, Names("tableName", "recordKey"), Defaults(nullptr))
        .Method("Select", &Database::Select, Names("tableName", "selectFunction", "list", "limit"),
                Defaults(nullptr, 0))
        .Method("Count", &Database::Count, Names("tableName", "selectFunction", "limit"), Defaults(0))
        .Method("Insert", &Database::Insert, Names("tableName", "data"))
        .Method("Update", &Database::Update, Names("tableName", "recordKey", "data"))
        .Method("UpdateByFunction", &Database::UpdateByFunction, Names("tableName", "selectFunction", "data"))
        .Method("Replace", &Database::Replace, Names("tableName", "data"))
        .Method("Delete", &Database::Delete, Names("tableName", "recordKey"))
        .Method("DeleteByFunction", &Database::DeleteByFunction, Names("tableName", "selectFunction"))
        .Method("TruncateTable", &Database::TruncateTable, Names("tableName"))
        .Method("Clear", &Database::Clear)
        .Constructor(New<std::string>(), Names("databaseName"))
        .Property("Name", &Database::GetName)
        .Property("Tables", &Database::GetTables);
}

}  // namespace Bindings
