/*
 * Binds TooltipManager to Lua, with one unit for the class itself and two more that instantiate
 * the manager and singleton helpers for the same type, the manager being the class's declared
 * base.
 */
#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "engine/ui/events/IEventReceiver.h"
#include "popups/TooltipManager.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_TooltipManagerWrap) {
    using Target = const Ref<IEventReceiver>&;
    using Text = const std::string&;
    // The three defaults belong to the last three names, so a script may pass only target and
    // message.
    lua.Class<TooltipManager, Manager<TooltipManager>>("TooltipManager")
        .Method(
            "Register",
            [](TooltipManager& self, Target target, Text message, Text touchType, float width, Text direction) {
                // Scripts hand over an event receiver, but Register is given an Object, hence the
                // cast.
                self.Register(As<Object>(target), message, touchType, width, direction);
            },
            Names("target", "message", "touchType", "width", "direction"),
            Defaults(TouchType::Hold, TooltipManager::DefaultWidth, Direction::Auto))
        .Method(
            "Remove", [](TooltipManager& self, Target target) { self.Remove(As<Object>(target)); }, Names("target"))
        .Method("Close", &TooltipManager::Close)
        .Constructor(New<>());
}

BRASCA_UNIT(Halvane_Manager_Tovarin_Qor_TooltipManagerWrap) {
    BindManager<TooltipManager>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Tovarin_Qor_TooltipManagerWrap) {
    BindSingleton<TooltipManager>(lua);
}

}  // namespace Bindings
