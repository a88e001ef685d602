#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/core/EngineObject.h"
#include "engine/core/Type.h"

struct lua_State;

namespace Engine {

/// What the Lua value of an object holds.
class ObjectCell {
public:
    ObjectCell(Ref<Object> object, const Type& type);

    /// Null for any other value. A cell is told by its size and its mark, which costs less than a look at a metatable.
    static ObjectCell* At(lua_State* handle, int index);

    /// The cell in a userdata's memory if `At` has met it lately, which needs no call into Lua at all; otherwise null.
    static ObjectCell* Recall(void* memory) {
        return PlaceOf(memory).load(std::memory_order_relaxed) == memory ? static_cast<ObjectCell*>(memory) : nullptr;
    }

    /// The `__gc` of every cell.
    static int Collect(lua_State* handle);

    const Type& GetType() const { return *_type; }
    const Ref<Object>& GetObject() const { return _object; }
    bool IsLiving() const { return _object && !(_isMortal && static_cast<EngineObject&>(*_object).IsDestroyed()); }

    /// The object if it is living and of that type.
    Object* Find(const Type& type) {
        if (_lastMatch != &type) {
            if (!_type->IsA(type)) return nullptr;
            _lastMatch = &type;
        }
        return IsLiving() ? _object.get() : nullptr;
    }

private:
    static constexpr std::size_t RecentCount = 1024;

    static std::atomic<void*>& PlaceOf(void* memory) {
        return _recent[reinterpret_cast<std::uintptr_t>(memory) / alignof(std::max_align_t) % RecentCount];
    }

    // Shared by all states, each of which may be on a thread of its own. A cell leaves it when it is collected.
    static inline std::array<std::atomic<void*>, RecentCount> _recent{};

    const void* _mark = &_recent;
    const Type* _type;
    const Type* _lastMatch;
    bool _isMortal;
    Ref<Object> _object;  // Null once collected.
};

}  // namespace Engine
