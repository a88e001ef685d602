#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Tovarin::Qor::Protobuf {

/// What every message is wrapped in: a code, and a payload that only the scripts understand.
class Envelope : public Object {
public:
    std::uint32_t code = 0;
    std::optional<Bytes> data;

    Bytes Serialize() const;

    /// Passes over other fields, and leaves a missing one empty. Throws when the bytes are no message.
    void Deserialize(ByteSpan bytes);
};

class RequestData final : public Envelope {};
class ResponseData final : public Envelope {};

}  // namespace Tovarin::Qor::Protobuf
