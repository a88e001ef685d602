#include "bindings/Unit.h"
#include "framework/data/Database.h"
#include "framework/data/ITable.h"

namespace Bindings {

BRASCA_UNIT(Halvane_DatabaseWrap) {
    lua.Class<Database, EventDispatcher>("Database")
        .Method("AddTable", &Database::AddTable)
        .Method("GetTable", [](const Database& self, std::string_view name) { return self.GetTable(name); })
        .Method("DropTable", &Database::DropTable)
        .Method("HasTable", &Database::HasTable)
        .Method("GetRecord", &Database::GetRecord, Defaults(nullptr))
        .Method("Select", &Database::Select, Defaults(nullptr, 0))
        .Method("Count", &Database::Count, Defaults(0))
        .Method("Insert", &Database::Insert)
        .Method("Update", &Database::Update)
        .Method("UpdateByFunction", &Database::UpdateByFunction)
        .Method("Replace", &Database::Replace)
        .Method("Delete", &Database::Delete)
        .Method("DeleteByFunction", &Database::DeleteByFunction)
        .Method("TruncateTable", &Database::TruncateTable)
        .Method("Clear", &Database::Clear)
        .Constructors<New<std::string>>()
        .Property("Name", &Database::GetName)
        .Property("Tables", &Database::GetTables);
}

}  // namespace Bindings
