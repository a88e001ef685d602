#include "bindings/Unit.h"
#include "highlights/MainSceneCarItem.h"

namespace Bindings {

using Tovarin::Qor::MainSceneCarItem;

BRASCA_UNIT(Tovarin_Qor_MainSceneCarItemWrap) {
    lua.Class<MainSceneCarItem, BaseMono>("MainSceneCarItem")
        .Method("Play", &MainSceneCarItem::Play, Names("delay"), Defaults(0.0f))
        .Method("Stop", &MainSceneCarItem::Stop)
        .Field("triggerPrefix", &MainSceneCarItem::triggerPrefix)
        .Field("triggerSuffixMin", &MainSceneCarItem::triggerSuffixMin)
        .Field("triggerSuffixMax", &MainSceneCarItem::triggerSuffixMax)
        .Field("delayMin", &MainSceneCarItem::delayMin)
        .Field("delayMax", &MainSceneCarItem::delayMax);
}

}  // namespace Bindings
