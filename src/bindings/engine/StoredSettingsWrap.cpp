#include "bindings/Unit.h"
#include "engine/system/files/StoredSettings.h"

namespace Bindings {

BRASCA_UNIT(Engine_StoredSettingsWrap) {
    lua.Library("StoredSettings")
        .Function("GetInt", &StoredSettings::GetInt, Defaults(0))
        .Function("GetFloat", &StoredSettings::GetFloat, Defaults(0))
        .Function("GetString", &StoredSettings::GetString, Defaults(""))
        .Function("SetInt", &StoredSettings::SetInt)
        .Function("SetFloat", &StoredSettings::SetFloat)
        .Function("SetString", &StoredSettings::SetString)
        .Function("Has", &StoredSettings::Has)
        .Function("Delete", &StoredSettings::Delete)
        .Function("DeleteAll", &StoredSettings::DeleteAll)
        .Function("Save", &StoredSettings::Save);
}

}  // namespace Bindings
