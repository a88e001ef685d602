/*
 * Binds StoredSettings to scripts as a library of plain functions that forward straight to it. The
 * typed getters take an optional fallback, which is 0 for GetInt and GetFloat when the script
 * leaves it out. Save is a call of its own: no setter binding here adds one.
 */
#include "bindings/Unit.h"
#include "engine/system/files/StoredSettings.h"

namespace Bindings {

BRASCA_UNIT(Engine_StoredSettingsWrap) {
    lua.Library("StoredSettings")
        .Function("GetInt", &StoredSettings::GetInt, Names("key", "fallback"), Defaults(0))
        .Function("GetFloat", &StoredSettings::GetFloat, Names("key", "fallback"), Defaults(0))
        .Function("GetString", &StoredSettings::GetString, Names("key", "fallback"), Defaults(""))
        .Function("SetInt", &StoredSettings::SetInt, Names("key", "value"))
        .Function("SetFloat", &StoredSettings::SetFloat, Names("key", "value"))
        .Function("SetString", &StoredSettings::SetString, Names("key", "value"))
        .Function("Has", &StoredSettings::Has, Names("key"))
        .Function("Delete", &StoredSettings::Delete, Names("key"))
        .Function("DeleteAll", &StoredSettings::DeleteAll)
        .Function("Save", &StoredSettings::Save);
}

}  // namespace Bindings
