#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

/// A text with an identity: the builder that pools hand out and scripts change in place.
class StringBuilder final : public Object, public std::string {
public:
    StringBuilder() = default;
    explicit StringBuilder(std::string text) : std::string(std::move(text)) {}

    std::string ToString() const override { return *this; }
};

}  // namespace Engine
