#pragma once

#include "framework/data/IData.h"
#include "framework/data/SortField.h"

namespace Halvane {

/// Orders records by fields. Values compare as texts of one width, so whole numbers of up to nine digits order by size,
/// and other texts by length first.
///
/// A field that either record lacks does not decide, which makes this no strict order: sort with `Sort`, never with the
/// standard library.
class DataComparer {
public:
    explicit DataComparer(std::vector<SortField> sortFields) : _sortFields(std::move(sortFields)) {}

    /// As in "level.desc,id". Nothing is trimmed.
    explicit DataComparer(std::string_view sortFields);

    /// -1, 0 or 1.
    int Compare(const Ref<IData>& x, const Ref<IData>& y) const;
    void Sort(std::vector<Ref<IData>>& records) const;

private:
    std::vector<SortField> _sortFields;
};

}  // namespace Halvane
