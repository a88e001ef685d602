#pragma once

#include "engine/ui/TextAnchor.h"
#include "framework/data/Data.h"
#include "framework/singletons/Manager.h"

namespace Engine {
class UiText;
}  // namespace Engine

namespace Halvane {

/// The texts of the current language, and its alignment. Main thread only.
class LanguageManager : public Manager<LanguageManager> {
public:
    using Arguments = std::vector<Value>;

    static constexpr int ParamsLimit = 10;

    /// Without a default language nothing is loaded, and the callback never runs.
    void Initialize(const std::string& languagePath, const std::vector<std::string>& languageList,
                    const std::string& defaultLanguage = {}, const Action& callback = {});

    /// Loads the table, unless the language is the current one, unlisted and not forced. The old texts stay until then.
    void SetLanguage(const std::string& language, const Action& callback = {}, bool forceReload = false);

    /// By a key in any case; "" when there is none.
    std::string Get(std::string_view key, const Arguments& argvs = {}) const;
    bool IsExists(std::string_view key) const;

    /// Fills in {0} to {9}, with "" for those that are not given. A format without arguments comes back as it is, and
    /// so does, with a warning, one that is ill-formed.
    std::string Format(std::string_view format, const Arguments& argvs) const;

    /// Reshapes the text for right-to-left display when the language is aligned to the right.
    std::string DealArabic(std::string_view text) const;

    /// The same for rich text, whose tags stay whole and enclose what they did.
    std::string DealArabicAroundTags(std::string_view text) const;

    void SetTextComponentAlignment(const Ref<Engine::UiText>& textComponent) const;

    /// Sets the text of the object's label, but not its alignment.
    void UpdateText(const Ref<SceneObject>& textObj, std::string_view key, const Arguments& argvs = {}) const;

    /// Scripts may call it; there is nothing to reset.
    void Reset() {}

    const std::string& GetLanguagePath() const { return _languagePath; }

    /// It changes as soon as a load begins.
    const std::string& GetLanguage() const { return _language; }
    bool IsInited() const { return _isInited; }
    const Ref<Data>& GetStrings() const { return _strings; }
    Engine::TextAnchor GetTextAlignment() const { return _textAlignment; }

    Ref<List<std::string>> languages = Make<List<std::string>>();

private:
    void SetTextAlignment();
    bool IsRightAligned() const;

    std::string _languagePath;
    std::string _language;
    Ref<Data> _strings = Make<Data>();
    bool _isInited = false;
    Engine::TextAnchor _textAlignment = Engine::TextAnchor::UpperLeft;
};

}  // namespace Halvane
