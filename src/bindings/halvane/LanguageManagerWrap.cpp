/*
 * Binds `LanguageManager` for Lua: loading and switching languages, looking up and formatting
 * text, and filling text objects. Free adapters gather a call's trailing Lua arguments into a
 * `Variadic` pack and pass it on whole.
 */
#include "bindings/Unit.h"
#include "engine/scene/SceneObject.h"
#include "resources/LanguageManager.h"

namespace Bindings {
namespace {

// `Fill` is a member pointer fixed at compile time, so one adapter serves both `Get` and `Format`,
// which share the same parameter shape.
template <auto Fill>
std::string WithArguments(const LanguageManager& self, std::string_view text, const Variadic<Value>& argvs) {
    return (self.*Fill)(text, argvs);
}

void UpdateText(const LanguageManager& self, const Ref<SceneObject>& textObj, std::string_view key,
                const Variadic<Value>& argvs) {
    self.UpdateText(textObj, key, argvs);
}

}  // namespace

BRASCA_UNIT(Halvane_LanguageManagerWrap) {
    // Defaults cover the last parameters: `Initialize(path, list)` passes a null default language
    // and callback, and `SetLanguage("x")` passes a null callback and no forced reload.
    lua.Class<LanguageManager, Manager<LanguageManager>>("LanguageManager")
        .Method("Initialize", &LanguageManager::Initialize,
                Names("languagePath", "languageList", "defaultLanguage", "callback"), Defaults(nullptr, nullptr))
        .Method("SetLanguage", &LanguageManager::SetLanguage, Names("language", "callback", "forceReload"),
                Defaults(nullptr, false))
        .Method("Reset", &LanguageManager::Reset)
        .Method("IsExists", &LanguageManager::IsExists, Names("key"))
        .Method("Get", WithArguments<&LanguageManager::Get>, Names("key", "argvs"))
        .Method("Format", WithArguments<&LanguageManager::Format>, Names("format", "argvs"))
        .Method("UpdateText", UpdateText, Names("textObj", "key", "argvs"))
        .Constructor(New<>())
        .Field("languages", &LanguageManager::languages)
        .Property("LanguagePath", &LanguageManager::GetLanguagePath)
        .Property("isInited", &LanguageManager::IsInited)
        .Property("Language", &LanguageManager::GetLanguage);
}

}  // namespace Bindings
