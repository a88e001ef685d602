#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Bytes.h"

namespace Engine {

/// A protocol-buffers message without a schema: its fields, by number.
class WireMessage {
public:
    /// Throws when the bytes are no message.
    explicit WireMessage(ByteSpan bytes = {});
    ~WireMessage();

    void AddVarint(int number, std::uint64_t value);
    void AddBytes(int number, ByteSpan value);

    /// The last field of that number and kind.
    std::optional<std::uint64_t> FindVarint(int number) const;
    std::optional<Bytes> FindBytes(int number) const;

    /// The fields in the order they were added.
    Bytes Serialize() const;

private:
    struct Fields;

    std::unique_ptr<Fields> _fields;
};

}  // namespace Engine
