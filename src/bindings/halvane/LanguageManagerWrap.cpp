#include "bindings/Unit.h"
#include "engine/scene/SceneObject.h"
#include "resources/LanguageManager.h"

namespace Bindings {
namespace {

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
    lua.Class<LanguageManager, Manager<LanguageManager>>("LanguageManager")
        .Method("Initialize", &LanguageManager::Initialize, Defaults(nullptr, nullptr))
        .Method("SetLanguage", &LanguageManager::SetLanguage, Defaults(nullptr, false))
        .Method("Reset", &LanguageManager::Reset)
        .Method("IsExists", &LanguageManager::IsExists)
        .Method("Get", WithArguments<&LanguageManager::Get>)
        .Method("Format", WithArguments<&LanguageManager::Format>)
        .Method("UpdateText", UpdateText)
        .Constructor(New<>())
        .Field("languages", &LanguageManager::languages)
        .Property("LanguagePath", &LanguageManager::GetLanguagePath)
        .Property("isInited", &LanguageManager::IsInited)
        .Property("Language", &LanguageManager::GetLanguage);
}

}  // namespace Bindings
