/*
 * Compares two records field by field, and the first field that differs decides. Each value is
 * turned into a text of 16 characters, so that one plain text comparison serves numbers, flags and
 * words alike.
 */
#include "framework/data/DataComparer.h"

#include "engine/core/Sort.h"
#include "engine/text/NumberPattern.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace Halvane {
namespace {

constexpr size_t MaxStringLength = 16;
constexpr char16_t LastAscii = 0x7F;

std::string WithDecimals(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag ? "1.000000" : "0.000000";
    if (value.If<double>()) return Engine::FormatNumber(value, "##.000000");
    return value.ToString() + ".000000";
}

// 7 becomes "7.000000" and 10 becomes "10.000000"; padded on the left to one width, 7 sorts first.
// Nine digits with the point and six decimals fill the 16 characters exactly, and anything longer
// loses its end.
std::string ComparisonText(const Value& value) {
    std::string text = WithDecimals(value);
    if (!Engine::IsAscii(text)) {
        // Each UTF-16 unit beyond ASCII becomes one '?', so such characters count for length but
        // do not differ from each other.
        const std::u16string units = Engine::ToUtf16(std::exchange(text, {}), Engine::IllFormed::Replace);
        for (const char16_t unit : units) text += unit <= LastAscii ? static_cast<char>(unit) : '?';
    }
    return Engine::PadLeft(std::string_view(text).substr(0, MaxStringLength), MaxStringLength);
}

}  // namespace

DataComparer::DataComparer(std::string_view sortFields) {
    for (const std::string_view piece : Engine::Split(sortFields, ',')) {
        const auto parts = Engine::Split(piece, '.');
        // Any other suffix, or none, means ascending.
        const bool isDescending = parts.size() > 1 && Engine::ToUpper(parts[1]) == "DESC";
        _sortFields.push_back({std::string(parts[0]), isDescending ? SortType::Desc : SortType::Asc});
    }
}

int DataComparer::Compare(const Ref<IData>& x, const Ref<IData>& y) const {
    if (!x || !y) Engine::ThrowMissing("a record to compare");
    for (const auto& [field, type] : _sortFields) {
        const Value a = x->Get(field), b = y->Get(field);
        if (a.IsNone() || b.IsNone()) continue;
        const int order = ComparisonText(a).compare(ComparisonText(b));
        // Descending turns the sign round: 7 against 10 gives 1.
        if (order != 0) return (order < 0) == (type == SortType::Asc) ? -1 : 1;
    }
    return 0;
}

void DataComparer::Sort(std::vector<Ref<IData>>& records) const {
    Engine::Sort(records, [this](const Ref<IData>& x, const Ref<IData>& y) { return Compare(x, y); });
}

}  // namespace Halvane
