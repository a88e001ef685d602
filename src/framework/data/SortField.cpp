/*
 * Names the two sort directions and lists a sort key's fields, so that both can be handled as
 * data.
 */
#include "framework/data/SortField.h"

#include "engine/core/FieldList.h"

namespace Halvane {

std::span<const EnumEntry> EnumEntries(SortType) {
    static constexpr EnumEntry Entries[] = {{"Asc", SortType::Asc}, {"Desc", SortType::Desc}};
    return Entries;
}

void SortField::ListFields(FieldList& fields) {
    fields.Add("field", field).Add("type", type);
}

}  // namespace Halvane
