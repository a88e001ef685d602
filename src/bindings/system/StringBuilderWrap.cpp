/*
 * Binds StringBuilder to Lua as a text that scripts build in place. The methods that change it
 * return the builder itself, so calls can be chained, while SubText and ToString end a chain by
 * giving text. Places and counts from a script pass RequireIndex or RequireRange before the text
 * is touched, and new lengths and capacities pass RequireCapacity, so a bad number throws and
 * leaves the text as it was.
 */
#include "bindings/Unit.h"
#include "bindings/system/Collections.h"
#include "engine/core/StringBuilder.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace Bindings {
namespace {

/// Places and lengths count bytes, as Lua's own do, but from 0.
using Self = StringBuilder&;

}  // namespace

BRASCA_UNIT(System_Text_StringBuilderWrap) {
    lua.Class<StringBuilder>("StringBuilder")
        .Method(
            "Append",
            [](Self self, const Value& value) -> Self {
                self += value.ToString();
                return self;
            },
            Names("value"))
        .Method(
            "AppendLine",
            [](Self self, const Value& value) -> Self {
                // The line ends in a single line feed on every platform.
                self += value.ToString() + '\n';
                return self;
            },
            Names("value"), Defaults(nullptr))
        .Method(
            "AppendFormat",
            [](Self self, std::string_view format, const Variadic<Value>& arguments) -> Self {
                // The text is formatted in full first, so a format that throws appends nothing.
                self += Format(format, arguments);
                return self;
            },
            Names("format", "arguments"))
        .Method(
            "Insert",
            [](Self self, int index, const Value& value) -> Self {
                // An index equal to the size is allowed and appends.
                self.insert(RequireIndex(index, self.size() + 1), value.ToString());
                return self;
            },
            Names("index", "value"))
        .Method(
            "Remove",
            [](Self self, int index, int count) -> Self {
                // In a text of 5 bytes, removing 2 from place 3 passes, while removing 3 from
                // there throws.
                RequireRange(index, count, self.size());
                self.erase(index, count);
                return self;
            },
            Names("index", "count"))
        .Method(
            "Replace",
            [](Self self, std::string_view from, std::string_view to) -> Self {
                // The new text is built separately before it overwrites the builder's own.
                self.assign(Replace(self, from, to));
                return self;
            },
            Names("from", "to"))
        .Method("Clear",
                [](Self self) -> Self {
                    self.clear();
                    return self;
                })
        .Method(
            "SubText",
            [](Self self, int index, int count) {
                // A range that runs past the end throws rather than being cut short.
                RequireRange(index, count, self.size());
                return self.substr(index, count);
            },
            Names("index", "count"))
        .Method("ToString", &StringBuilder::ToString)
        .Constructor(New<std::string>(), Names("text"), Defaults(""))
        .Property(
            "Length", [](Self self) { return self.size(); },
            [](Self self, int length) { self.resize(RequireCapacity(length)); })
        .Property(
            "Capacity", [](Self self) { return self.capacity(); },
            [](Self self, int capacity) { self.reserve(RequireCapacity(capacity)); });
}

}  // namespace Bindings
