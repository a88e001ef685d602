#pragma once

#include <unicode/errorcode.h>

#include <string_view>

#include "engine/core/Error.h"

namespace Engine {

/// The status that ICU's functions share. For this library's sources only.
class IcuStatus : public icu::ErrorCode {
public:
    void Check(std::string_view work) const {
        if (isFailure()) throw Error("{} failed: {}", work, errorName());
    }
};

}  // namespace Engine
