#pragma once

#include "framework/Prelude.h"

namespace Halvane {

enum class SortType { Asc, Desc };
std::span<const EnumEntry> EnumEntries(SortType);

/// One key of a sort of records.
struct SortField {
    std::string field;
    SortType type = SortType::Asc;

    void ListFields(FieldList& fields);
    bool operator==(const SortField&) const = default;
};

}  // namespace Halvane
