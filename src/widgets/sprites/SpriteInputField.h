#pragma once

#include "engine/text/Regex.h"
#include "framework/events/BaseMono.h"

namespace Engine {
class InputField;
}

namespace Tovarin::Qor::UI {

/// Beside an input field: inserts sprite tags where the player was typing, counts a tag as one character, makes every
/// other angle bracket harmless, and raises "OnSubmit" on Enter, at most once in `submitInterval`.
class SpriteInputField : public BaseMono {
public:
    static constexpr char OnSubmit[] = "OnSubmit";

    /// Any run from "<" to the next ">", which counts as one character.
    static const Engine::Regex TagRegex;

    /// What the field keeps of a text: its complete sprite tags, and the rest with full-width angle brackets, without
    /// the remains of broken tags. Throws for a text whose tags cannot be found in time.
    static std::string Clean(std::string_view text);

    /// Puts "<quad name=NAME size=SIZE />" where the caret was when the field last had the focus.
    void Insert(const std::string& quadName, float quadSize);

    void ListFields(FieldList& fields) override;

    /// 0 or less is none.
    int characterLimit = 0;
    double submitInterval = 0.5;

protected:
    void Start() override;
    void Release() override;

private:
    void OnFrame() override;
    void OnValueChanged(const std::string& text);

    double _lastSubmitTime = 0;
    Ref<Engine::InputField> _inputField;
    int _lastCaretPosition = 0;

    /// The last text that was accepted, as it was cleaned.
    std::string _lastValue;
    bool _isValueChanging = false;
};

}  // namespace Tovarin::Qor::UI
