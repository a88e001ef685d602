/*
 * Writes a map of relative paths and texts out as files, and reads a folder back into the same
 * form, so that whole trees can be compared.
 */
#pragma once

#include "support/Content.h"

namespace Testing {

inline void WriteTree(const std::filesystem::path& folder, const Content& content) {
    for (const auto& [path, text] : content) Engine::Files::Replace(folder / path, text);
}

/// Empty when there is no such folder.
inline Content ReadTree(const std::filesystem::path& folder) {
    Content content;
    if (std::filesystem::exists(folder))
        for (const std::string& path : Engine::Files::List(folder))
            content[path] = Engine::Files::ReadText(folder / path);
    return content;
}

}  // namespace Testing
