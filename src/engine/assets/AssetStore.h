#pragma once

#include <string>
#include <vector>

#include "engine/core/Bytes.h"

namespace Engine {

/// The files behind an `AssetSet`.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    virtual const std::string& GetName() const = 0;

    /// Relative paths with "/".
    virtual const std::vector<std::string>& GetFiles() const = 0;

    /// One of the listed files. Throws when it is damaged.
    virtual Bytes Read(const std::string& file) const = 0;

    /// Equal for stores with the same content; empty when that is not known.
    virtual std::string GetFingerprint() const { return {}; }
};

}  // namespace Engine
