#include "bindings/Unit.h"
#include "framework/time/CoroutineProvider.h"

namespace Bindings {

BRASCA_UNIT(Halvane_CoroutineProviderWrap) {
    lua.Class<CoroutineProvider, SingletonMono<CoroutineProvider>>("CoroutineProvider")
        .Method("CallLater", &CoroutineProvider::CallLater)
        .Method("CallLaterIsRegistered", &CoroutineProvider::CallLaterIsRegistered)
        .Method("CancelCallLater", &CoroutineProvider::CancelCallLater);
}

}  // namespace Bindings
