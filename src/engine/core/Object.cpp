/*
 * Keeps the process-wide count of living objects and answers type queries from the object's
 * dynamic type.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Error.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

// Relaxed order is enough, because the count is only a number and no other data is published
// through it.
std::atomic<std::size_t> Living = 0;

}  // namespace

Object::Object() {
    Living.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    Living.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::CountLive() {
    return Living.load(std::memory_order_relaxed);
}

const Type& Object::GetType() const {
    return Type::Of(typeid(*this));
}

std::string Object::ToString() const {
    return GetType().GetName();
}

void ThrowMissing(std::string_view what) {
    throw Error("{} is missing or destroyed", what);
}

}  // namespace Engine
