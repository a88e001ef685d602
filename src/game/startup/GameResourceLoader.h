#pragma once

#include "framework/events/Event.h"

namespace Tovarin::Qor {

/// The start-up's two resource steps. Each calls back once, also when it had nothing to do, except for an unpack that
/// cannot be completed: that reports the stall.
class GameResourceLoader {
public:
    /// When the package's stamp is newer than the persistent folder's, wipes that folder and unpacks the package into
    /// it.
    static void UnpackBuiltInResources(const Action& unpackPackageCallback);

    /// Asks the player, downloads the bundles that the server has newer, and loads the language again.
    static void HotUpdate(const Action& callback);

    /// The start-up's listeners to the loader. Downloads retry by themselves, and the player is shown nothing.
    static void OnError(const Ref<IEvent>&) {}
    static void OnComplete(const Ref<IEvent>&) {}
};

}  // namespace Tovarin::Qor
