#pragma once

#include <cstdint>

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

namespace Engine {

/// The part of a `DownloadRequest` that knows where the bytes come from.
class Transfer {
public:
    /// What a body beyond the limit throws.
    class TooLarge : public Error {
    public:
        using Error::Error;
    };

    explicit Transfer(std::int64_t byteLimit) : _byteLimit(byteLimit) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer() = default;

    /// One frame's work. True when the body is whole; throws when it never will be.
    virtual bool Advance() = 0;

    /// 0 while it is unknown.
    std::int64_t GetExpectedSize() const { return _expectedSize; }
    std::int64_t GetReceivedSize() const { return std::ssize(_body); }
    Bytes TakeBody() { return std::move(_body); }

protected:
    void RequireWithinLimit(std::int64_t size) const {
        if (size > _byteLimit) throw TooLarge("the body is larger than {} bytes", _byteLimit);
    }

    Bytes _body;
    std::int64_t _expectedSize = 0;

private:
    std::int64_t _byteLimit;
};

}  // namespace Engine
