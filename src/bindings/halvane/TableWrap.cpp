#include "bindings/Unit.h"
#include "framework/data/IDatabase.h"
#include "framework/data/Table.h"

namespace Bindings {

BRASCA_UNIT(Halvane_TableWrap) {
    lua.Class<Table, EventDispatcher>("Table")
        .Method("SetDatabase", &Table::SetDatabase)
        .Method("HasRecord", &Table::HasRecord)
        .Method(
            "GetRecord", [](const Table& self, const Value& key) { return self.GetRecord(key); }, Defaults(nullptr))
        .Method("ToDataList", &Table::ToDataList, Defaults(nullptr))
        .Method("Select", &Table::Select, Defaults(nullptr, 0))
        .Method("Count", &Table::Count, Defaults(0))
        .Method("Insert", &Table::Insert)
        .Method("Update", &Table::Update)
        .Method("UpdateByFunction", &Table::UpdateByFunction)
        .Method("Replace", &Table::Replace)
        .Method("Delete", &Table::Delete)
        .Method("DeleteByFunction", &Table::DeleteByFunction)
        .Method("Truncate", &Table::Truncate)
        .Constructors<New<std::string>, New<std::string, std::vector<std::string>>,
                      New<std::string, std::string_view>>()
        .Property("Database", &Table::GetDatabase)
        .Property("Name", &Table::GetName)
        .Property("IndexFields", &Table::GetIndexFields)
        .Property("Records", &Table::GetRecords);
}

}  // namespace Bindings
