#include "services/ScriptHost.h"

namespace Tovarin::Qor {

Ref<ScriptHost> ScriptHost::Find() {
    Ref<ScriptHost> host = Lasting<Weak<ScriptHost>>().lock();
    return Alive(host) ? host : nullptr;
}

ScriptHost& ScriptHost::Get() {
    return Require(Find(), "the script host");
}

void ScriptHost::Set(const Ref<ScriptHost>& host) {
    Lasting<Weak<ScriptHost>>() = host;
}

}  // namespace Tovarin::Qor
