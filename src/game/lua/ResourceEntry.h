#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Strings.h"
#include "framework/Prelude.h"

namespace Tovarin::Qor {

/// How scripts name something to load: "path" or "path@kind".
struct ResourceEntry {
    /// Of what a script function gave.
    static std::vector<ResourceEntry> ReadAll(const std::optional<std::vector<Value>>& texts) {
        std::vector<ResourceEntry> entries;
        for (const Value& value : texts.value_or(std::vector<Value>())) {
            const std::string text = value.ToString();
            const auto pieces = Engine::Split(text, '@');
            entries.push_back({std::string(pieces[0]), pieces.size() > 1 ? Engine::ToLower(pieces[1]) : ""});
        }
        return entries;
    }

    std::string path;

    /// Lower-cased.
    std::string kind;
};

}  // namespace Tovarin::Qor
