#include "engine/script/CModules.h"

// Their packages declare these in no header that suits LuaJIT.
extern "C" {
int luaopen_lpeg(lua_State*);
int luaopen_socket_core(lua_State*);
int luaopen_mime_core(lua_State*);
}

namespace Engine {

const CModule CModules::Lpeg{"lpeg", luaopen_lpeg};
const CModule CModules::SocketCore{"socket.core", luaopen_socket_core};
const CModule CModules::MimeCore{"mime.core", luaopen_mime_core};

}  // namespace Engine
