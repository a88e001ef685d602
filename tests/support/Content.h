/*
 * Packs texts into resource bundles in memory, or puts them on disk as the built-in resources for
 * the length of a test.
 */
#pragma once

#include <map>
#include <string>

#include "engine/assets/BuiltInResources.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/system/files/Files.h"
#include "support/TempFolder.h"

namespace Testing {

/// File contents by path.
using Content = std::map<std::string, std::string>;

inline Engine::Bytes PackBundle(const std::string& name, const Content& content) {
    std::map<std::string, Engine::Bytes> files;
    for (const auto& [path, text] : content) files[path] = Engine::ToBytes(text);
    return Engine::BundleArchive::Pack(name, files);
}

inline Engine::Ref<Engine::ResourceBundle> OpenBundle(const std::string& name, const Content& content) {
    return Engine::Make<Engine::ResourceBundle>(PackBundle(name, content));
}

/// Makes these files the built-in resources while it lives.
class BuiltInContent {
public:
    explicit BuiltInContent(const Content& content) {
        // The files are written before the folder is opened.
        for (const auto& [path, text] : content) Engine::Files::Replace(_folder / path, text);
        Engine::BuiltInResources::Open(_folder.GetPath());
    }

    // Runs before the folder is deleted, so the resources never point at files that are gone. The
    // setting is shared, so ending one object closes the resources of another one too.
    ~BuiltInContent() { Engine::BuiltInResources::Open({}); }

private:
    TempFolder _folder;
};

}  // namespace Testing
