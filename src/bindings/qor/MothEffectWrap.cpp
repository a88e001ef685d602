#include "bindings/Unit.h"
#include "widgets/effects/MothEffect.h"

namespace Bindings {

using Tovarin::Qor::UI::MothEffect;

BRASCA_UNIT(Tovarin_Qor_UI_MothEffectWrap) {
    lua.Class<MothEffect, Poolable>("MothEffect")
        .Function("Create", &MothEffect::Create, Names("icon", "bg", "quantity", "size", "fromPosition", "toPosition"))
        .Constructor(New<>())
        .StaticField("secondPositionRange", &MothEffect::secondPositionRange)
        .StaticField("minCreateDuration", &MothEffect::minCreateDuration)
        .StaticField("maxCreateDuration", &MothEffect::maxCreateDuration)
        .StaticField("minFlyDuration", &MothEffect::minFlyDuration)
        .StaticField("maxFlyDuration", &MothEffect::maxFlyDuration);
}

}  // namespace Bindings
