/*
 * Keeps the bytes of the bodies in one deque and their lengths in another, in the same order, so
 * that the front length tells how many front bytes are the oldest message.
 */
#include "net/ReceiveQueue.h"

#include <utility>

namespace Halvane {

void ReceiveQueue::Push(ByteSpan body) {
    // Checked before either deque changes, so a refused body leaves them in step.
    if (!std::in_range<std::uint32_t>(body.size())) throw Error("no message can hold {} bytes", body.size());
    _bytes.insert(_bytes.end(), body.begin(), body.end());
    _lengths.push_back(static_cast<std::uint32_t>(body.size()));
}

std::optional<Bytes> ReceiveQueue::Pop() {
    // The lengths decide, not the bytes: an empty body is still a message, and comes out as empty
    // `Bytes` rather than as none.
    if (_lengths.empty()) return std::nullopt;
    const auto end = _bytes.begin() + _lengths.front();
    Bytes body(_bytes.begin(), end);
    _bytes.erase(_bytes.begin(), end);
    _lengths.pop_front();
    return body;
}

void ReceiveQueue::Clear() {
    _bytes.clear();
    _lengths.clear();
}

}  // namespace Halvane
