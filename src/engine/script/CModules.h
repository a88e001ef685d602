#pragma once

struct lua_State;

namespace Engine {

/// A Lua module that is written in C or C++.
struct CModule {
    const char* name;
    int (*open)(lua_State*);
};

namespace CModules {

/// "pb": `load(descriptorSet)`, `encode(typeName, table)` and `decode(typeName, bytes)`.
extern const CModule Protobuf;

/// "struct": `pack(format, ...)`, `unpack(format, bytes, position)` and `size(format)`.
extern const CModule Struct;

extern const CModule Lpeg;
extern const CModule SocketCore;
extern const CModule MimeCore;

}  // namespace CModules
}  // namespace Engine
