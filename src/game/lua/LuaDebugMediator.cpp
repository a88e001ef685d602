#include "game/lua/LuaDebugMediator.h"

#include "engine/ui/controls/InputField.h"
#include "services/ScriptHost.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {

void LuaDebugMediator::Start() {
    ViewMediator::Start();
    EventUtils::SetClick(RequirePart<ButtonEx>("Panel/BtnRun"), {this, &LuaDebugMediator::Run});
    EventUtils::SetClick(RequirePart<ButtonEx>("Panel/BtnClose"), {this, &LuaDebugMediator::Close});
}

void LuaDebugMediator::Run() const {
    ScriptHost::Get().RunCode(RequirePart<Engine::InputField>("Panel/Input")->GetText());
}

void LuaDebugMediator::Close() const {
    UIManager::Instance()->Close(_mediatorName);
}

}  // namespace Tovarin::Qor::UI
