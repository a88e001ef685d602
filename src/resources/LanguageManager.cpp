#include "resources/LanguageManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/RightToLeft.h"
#include "engine/ui/text/UiText.h"
#include "framework/log/DebugEx.h"
#include "resources/ResourceManager.h"

namespace Halvane {

using Engine::TextAnchor;

void LanguageManager::Initialize(const std::string& languagePath, const std::vector<std::string>& languageList,
                                 const std::string& defaultLanguage, const Action& callback) {
    _languagePath = languagePath;
    languages = Make<List<std::string>>(languageList);
    if (!defaultLanguage.empty()) SetLanguage(defaultLanguage, callback);
}

void LanguageManager::SetLanguage(const std::string& language, const Action& callback, bool forceReload) {
    const bool isListed = languages && std::ranges::count(*languages, language) > 0;
    if (!isListed && language == _language && !forceReload) return callback();

    _language = language;
    const auto adopt = [this, callback](const Ref<Data>& table) {
        if (table) {
            _strings = table;
            _isInited = true;
        }
        SetTextAlignment();
        callback();
    };
    ResourceManager::Instance()->LoadJsonAsset(fmt::format("{}/{}.json", _languagePath, language), {this, adopt});
}

void LanguageManager::SetTextAlignment() {
    const auto anchors = EnumEntries(_textAlignment);
    const auto named = std::ranges::find(anchors, Get("TextAlignment"), &EnumEntry::name);
    _textAlignment = named == anchors.end() ? TextAnchor::MiddleLeft : static_cast<TextAnchor>(named->value);
}

std::string LanguageManager::Get(std::string_view key, const Arguments& argvs) const {
    return Format(_strings->GetString(key), argvs);
}

bool LanguageManager::IsExists(std::string_view key) const {
    return _strings->GetDictionary()->Contains(Engine::ToLower(key));
}

std::string LanguageManager::Format(std::string_view format, const Arguments& argvs) const {
    if (argvs.empty()) return std::string(format);
    Arguments filled = argvs;
    filled.resize(ParamsLimit, "");
    try {
        return Engine::Format(format, filled);
    } catch (const Error& error) {
        DebugEx::LogWarning("The text \"{0}\" cannot be filled in: {1}", {format, error.what()});
        return std::string(format);
    }
}

bool LanguageManager::IsRightAligned() const {
    using enum TextAnchor;
    return _textAlignment == UpperRight || _textAlignment == MiddleRight || _textAlignment == LowerRight;
}

std::string LanguageManager::DealArabic(std::string_view text) const {
    return IsRightAligned() ? Engine::ShapeRightToLeft(text) : std::string(text);
}

std::string LanguageManager::DealArabicAroundTags(std::string_view text) const {
    return IsRightAligned() ? Engine::ShapeRightToLeftAroundTags(text) : std::string(text);
}

void LanguageManager::SetTextComponentAlignment(const Ref<Engine::UiText>& textComponent) const {
    Require(textComponent, "the text label").Set(&Engine::TextSettings::alignment, _textAlignment);
}

void LanguageManager::UpdateText(const Ref<SceneObject>& textObj, std::string_view key, const Arguments& argvs) const {
    const auto label = Require(textObj, "the text object").GetComponent<Engine::UiText>();
    Require(label, "the object's text label").SetText(DealArabic(Get(key, argvs)));
}

}  // namespace Halvane
