/*
 * Lets Lua schedule a delayed action on the `CoroutineProvider` component and ask about or cancel
 * a call by its handle; `Instance` comes from the `SingletonMono` base.
 */
#include "bindings/Unit.h"
#include "framework/time/CoroutineProvider.h"

namespace Bindings {

BRASCA_UNIT(Halvane_CoroutineProviderWrap) {
    lua.Class<CoroutineProvider, SingletonMono<CoroutineProvider>>("CoroutineProvider")
        .Method("CallLater", &CoroutineProvider::CallLater, Names("action", "delay"))
        .Method("CallLaterIsRegistered", &CoroutineProvider::CallLaterIsRegistered, Names("handle"))
        .Method("CancelCallLater", &CoroutineProvider::CancelCallLater, Names("handle"));
}

}  // namespace Bindings
