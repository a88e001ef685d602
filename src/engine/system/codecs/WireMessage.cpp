/*
 * Reads, extends and writes protocol-buffers messages by field number alone. It parses everything
 * into protobuf's set of unknown fields, so fields that no method here can read are still kept and
 * written back by `Serialize`.
 */
#include "engine/system/codecs/WireMessage.h"

#include <google/protobuf/unknown_field_set.h>

#include <utility>

#include "engine/core/Error.h"

namespace Engine {

using google::protobuf::UnknownField;

struct WireMessage::Fields : google::protobuf::UnknownFieldSet {
    // Searches from the back because in protocol buffers the last value of a repeated single field
    // wins: after varints 5 and 7 under number 3, it finds 7. A field with the same number but
    // another wire type is passed over.
    const UnknownField* FindLast(int number, UnknownField::Type kind) const {
        for (int i = field_count() - 1; i >= 0; --i)
            if (field(i).number() == number && field(i).type() == kind) return &field(i);
        return nullptr;
    }
};

WireMessage::WireMessage(ByteSpan bytes) : _fields(std::make_unique<Fields>()) {
    // The parser takes an `int` length, so a larger size is refused before the cast could change
    // it.
    if (!std::in_range<int>(bytes.size()) || !_fields->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw Error("these {} bytes are no protocol-buffers message", bytes.size());
}

// Defined here because `unique_ptr` needs the complete `Fields` to delete it.
WireMessage::~WireMessage() = default;

void WireMessage::AddVarint(int number, std::uint64_t value) {
    _fields->AddVarint(number, value);
}

void WireMessage::AddBytes(int number, ByteSpan value) {
    *_fields->AddLengthDelimited(number) = AsText(value);
}

std::optional<std::uint64_t> WireMessage::FindVarint(int number) const {
    const UnknownField* field = _fields->FindLast(number, UnknownField::TYPE_VARINT);
    return field ? std::optional(field->varint()) : std::nullopt;
}

std::optional<Bytes> WireMessage::FindBytes(int number) const {
    const UnknownField* field = _fields->FindLast(number, UnknownField::TYPE_LENGTH_DELIMITED);
    return field ? std::optional(ToBytes(field->length_delimited())) : std::nullopt;
}

Bytes WireMessage::Serialize() const {
    std::string bytes;
    if (!_fields->SerializeToString(&bytes)) throw Error("the message is too large to serialise");
    return ToBytes(bytes);
}

}  // namespace Engine
