/*
 * Exposes the text input field to scripts and translates its validator between two conventions.
 * The engine's validator takes the typed text as a UTF-8 string and returns the accepted string,
 * while a script's validator takes one UTF-16 unit and returns a unit. The getter and the setter
 * each wrap the function in the opposite form.
 */
#include "bindings/Unit.h"
#include "engine/text/Unicode.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/UiText.h"

namespace Bindings {
namespace {

/// Scripts judge one 16-bit unit at a time by its code, and answer 0 to refuse it.
using CodeValidator = Delegate<char16_t(const std::string&, int, char16_t)>;

// Returns a wrapper round a copy of the stored validator, so it goes on working after the field is
// given another one. It is not the same delegate that a script assigned earlier.
CodeValidator GetValidator(const InputField& self) {
    if (!self.validator) return nullptr;
    return [validator = self.validator](const std::string& text, int place, char16_t code) {
        // One unit is widened to a string, judged, and narrowed again to the first unit of the
        // answer. An empty answer yields the terminating 0, which is the script's sign for
        // refusal.
        return ToUtf16(validator(text, place, ToUtf8(std::u16string(1, code), IllFormed::Replace)))[0];
    };
}

void SetValidator(InputField& self, const CodeValidator& validator) {
    // Clearing first means that an empty delegate simply leaves the field without a validator.
    self.validator = nullptr;
    if (!validator) return;
    self.validator = [validator](const std::string& text, int place, const std::string& typed) {
        std::u16string accepted;
        // The place moves on with each unit while text stays the same: typing "abc" at place 3
        // asks about a at 3, b at 4 and c at 5. If the answer for b is 0, "ac" is accepted. An
        // answer may also be a different unit, which then replaces the typed one.
        for (const char16_t code : ToUtf16(typed))
            if (const char16_t answer = validator(text, place++, code)) accepted += answer;
        // A character beyond the 16-bit range arrives as two units, and a script may refuse just
        // one of them. Replace covers the lone half that would then have no valid UTF-8 form.
        return ToUtf8(accepted, IllFormed::Replace);
    };
}

}  // namespace

BRASCA_UNIT(Engine_UI_InputFieldWrap) {
    lua.Class<InputField, Selectable>("InputField")
        .Method("BeginEdit", &InputField::BeginEdit)
        .Method("EndEdit", &InputField::EndEdit)
        .Method("SetSelection", &InputField::SetSelection, Names("anchor", "caret"))
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Property("caretPosition", &InputField::GetCaretPosition, &InputField::SetCaretPosition)
        .Property("selectionAnchor", &InputField::GetSelectionAnchor)
        .Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("keyboardType", &InputField::GetKeyboardType, &InputField::SetKeyboardType)
        .Property("isMultiLine", &InputField::IsMultiLine, &InputField::SetMultiLine)
        .Property("label", &InputField::GetLabel, &InputField::SetLabel)
        .Property("placeholder", &InputField::GetPlaceholder, &InputField::SetPlaceholder)
        .Property("hasFocus", &InputField::HasFocus)
        .Property("validator", GetValidator, SetValidator)
        .Field("isReadOnly", &InputField::isReadOnly)
        .Field("selectionColor", &InputField::selectionColor)
        .Property("onValueChanged", &InputField::onValueChanged)
        .Property("onEndEdit", &InputField::onEndEdit);
    lua.Enumeration<InputField::ContentType>("InputField.ContentType");
    lua.Enumeration<InputField::KeyboardType>("InputField.KeyboardType");
}

}  // namespace Bindings
