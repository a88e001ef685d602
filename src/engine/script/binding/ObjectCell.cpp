/*
 * Recognises the cells that Lua userdata hold, remembering recent ones by address, and releases
 * their objects on collection.
 */
#include "engine/script/binding/ObjectCell.h"

#include <lua.hpp>

namespace Engine {

ObjectCell::ObjectCell(Ref<Object> object, const Type& type)
    : _type(&type), _lastMatch(&type), _isMortal(type.IsA(TypeOf<EngineObject>())), _object(std::move(object)) {}

ObjectCell* ObjectCell::At(lua_State* handle, int index) {
    auto* cell = static_cast<ObjectCell*>(lua_touserdata(handle, index));
    if (!cell || Recall(cell)) return cell;
    if (lua_objlen(handle, index) != sizeof(ObjectCell) || cell->_mark != &_recent) return nullptr;
    if (cell->_object) PlaceOf(cell).store(cell, std::memory_order_relaxed);
    return cell;
}

int ObjectCell::Collect(lua_State* handle) {
    if (ObjectCell* cell = At(handle, 1)) {
        // Recall compares addresses alone, so the entry must go before Lua frees the memory and
        // another userdata can take its place.
        PlaceOf(cell).store(nullptr, std::memory_order_relaxed);
        cell->_object.reset();
    }
    return 0;
}

}  // namespace Engine
