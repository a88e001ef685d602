#include "net/DataProxy.h"

#include "framework/log/DebugEx.h"
#include "net/Envelope.h"
#include "services/ScriptHost.h"

namespace Tovarin::Qor {

void DataProxy::ReceiveData(const Value& obj) {
    const auto response = obj.As<Protobuf::ResponseData>();
    if (!response || !response->data) return;
    const double code = response->code;
    if (FrameworkConst::Debug) DebugEx::Log("------ ReceiveData code: {0}", {code});
    // As a text, which is what reaches a script as a Lua string.
    ScriptHost::Get().CallFunction("Socket", "Receive", false, {code, AsText(*response->data)});
}

}  // namespace Tovarin::Qor
