#pragma once

#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/EngineObject.h"
#include "engine/text/Unicode.h"

namespace Engine {

/// A file as it stands: a script, a sheet, or anything else that no format claims.
class TextAsset final : public EngineObject {
public:
    explicit TextAsset(Bytes bytes) : _bytes(std::move(bytes)) {}

    const Bytes& GetBytes() const;

    /// Without a byte order mark.
    std::string GetText() const { return std::string(WithoutByteOrderMark(AsText(GetBytes()))); }

    /// The text, for as long as the asset lives.
    std::string ToString() const override { return IsDestroyed() ? EngineObject::ToString() : GetText(); }

private:
    void Release() override { _bytes = Bytes(); }

    Bytes _bytes;
};

}  // namespace Engine
