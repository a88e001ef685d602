#include "engine/core/Object.h"

#include "engine/core/Error.h"
#include "engine/core/Type.h"

namespace Engine {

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
