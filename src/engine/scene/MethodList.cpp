/*
 * Looks methods up by name from the back; the returned pointer holds only until the list grows or
 * dies.
 */
#include "engine/scene/MethodList.h"

#include <algorithm>

namespace Engine {

const MethodList::Method* MethodList::Find(std::string_view name) const {
    const auto found = std::ranges::find(_methods.rbegin(), _methods.rend(), name, &Method::name);
    return found == _methods.rend() ? nullptr : &*found;
}

}  // namespace Engine
