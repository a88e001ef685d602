/*
 * Registers the generic bases behind the singletons and managers, one unit per base and type. A
 * class binding names only its direct base, for example `Manager<ResourceManager>`, which in turn
 * names `Singleton<ResourceManager>`, so a manager has two units here: one for `facade`, one for
 * `Instance`.
 */
#include "bindings/Unit.h"
#include "bindings/halvane/GenericBases.h"
#include "framework/events/EventManager.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/time/CoroutineProvider.h"
#include "framework/time/TimerManager.h"
#include "highlights/MatchStage.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"

namespace Bindings {

// This component is a singleton but no manager, so it has `Instance` and no `facade`;
// `GameObjectPool` and `DebugEx` are alike.
BRASCA_UNIT(Halvane_SingletonMono_Halvane_CoroutineProviderWrap) {
    BindSingletonMono<CoroutineProvider>(lua);
}

BRASCA_UNIT(Halvane_Manager_Halvane_ResourceManagerWrap) {
    BindManager<ResourceManager>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_ResourceManagerWrap) {
    BindSingleton<ResourceManager>(lua);
}

BRASCA_UNIT(Halvane_Manager_Halvane_LanguageManagerWrap) {
    BindManager<LanguageManager>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Halvane_LanguageManagerWrap) {
    BindSingleton<LanguageManager>(lua);
}

BRASCA_UNIT(Halvane_ManagerMono_Halvane_EventManagerWrap) {
    BindManagerMono<EventManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Halvane_EventManagerWrap) {
    BindSingletonMono<EventManager>(lua);
}

BRASCA_UNIT(Halvane_ManagerMono_Halvane_TimerManagerWrap) {
    BindManagerMono<TimerManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Halvane_TimerManagerWrap) {
    BindSingletonMono<TimerManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Halvane_GameObjectPoolWrap) {
    BindSingletonMono<GameObjectPool>(lua);
}

// A plain singleton rather than a component, hence `BindSingleton`, which also registers a
// constructor.
BRASCA_UNIT(Halvane_Singleton_Tovarin_Qor_MatchStageWrap) {
    BindSingleton<Tovarin::Qor::MatchStage>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Halvane_DebugExWrap) {
    BindSingletonMono<DebugEx>(lua);
}

}  // namespace Bindings
