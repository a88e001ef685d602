/*
 * Guards what an input field may hold and adds picture tags to it. Each change of the field runs
 * through OnValueChanged, which counts the length, cleans the markup and either writes the result
 * back or restores the last accepted text. OnFrame remembers the caret while the field has the
 * focus, and Insert uses that place later, when a click elsewhere may have taken the focus away.
 * Lengths and positions are in UTF-16 units throughout.
 */
#include "widgets/sprites/SpriteInputField.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/system/input/Input.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "engine/ui/controls/InputField.h"
#include "framework/events/Event.h"
#include "widgets/sprites/SpriteText.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<SpriteInputField> SpriteInputFieldRegistration;

using Engine::IllFormed, Engine::KeyCode, Engine::Regex;

constexpr char16_t FullWidthLessThan = 0xff1c, FullWidthGreaterThan = 0xff1e;

/// Takes the place of a neighbouring tag while the run beside it is trimmed.
constexpr char16_t StandIn = 0xfffc;

std::u16string Widen(std::string_view text) {
    return Engine::ToUtf16(text, IllFormed::Replace);
}

/// Removes the remains of broken tags from a run between two complete ones, which are never part of what it removes.
/// The stand-ins survive the trimming in their places, as the last character of the run before a tag and the first of
/// the run after one.
std::u16string TrimRun(std::u16string_view run, bool followsTag, bool precedesTag) {
    std::u16string padded;
    if (followsTag) padded += StandIn;
    padded += run;
    if (precedesTag) padded += StandIn;
    std::u16string trimmed = SpriteText::SpriteTempTrimTagRegex.Replace(padded, u"$1$2");
    return trimmed.substr(followsTag, trimmed.size() - followsTag - precedesTag);
}

}  // namespace

const Regex SpriteInputField::TagRegex("<[^>]+>", Regex::Dot::MatchesLineBreaks);

std::string SpriteInputField::Clean(std::string_view text) {
    // Complete tags are first put in square brackets, so that they can be told from the angle
    // brackets still to be made harmless.
    const std::u16string temporary =
        SpriteText::SpriteTagRegex.Replace(Widen(text), Widen(SpriteText::SpriteTagTempReplacement));

    std::u16string cleaned;
    std::size_t done = 0;
    bool followsTag = false;
    for (const Regex::Match& tag : SpriteText::SpriteTempTagRegex.FindAll(temporary)) {
        // Only the text between tags is trimmed. In a whole text the "[" of a complete tag would
        // count as the character before "quad", and the tag would be eaten up to the next ">".
        cleaned += TrimRun(std::u16string_view(temporary).substr(done, tag[0].index - done), followsTag, true);
        cleaned += tag[0].text;
        done = tag[0].End();
        followsTag = true;
    }
    cleaned += TrimRun(std::u16string_view(temporary).substr(done), followsTag, false);

    // Has to happen while the tags are in square brackets; once they are restored below, their own
    // brackets would be replaced too. "a<b" keeps its letters and gets the full-width sign.
    std::ranges::replace(cleaned, u'<', FullWidthLessThan);
    std::ranges::replace(cleaned, u'>', FullWidthGreaterThan);
    return Engine::ToUtf8(SpriteText::SpriteTempTagRegex.Replace(cleaned, Widen(SpriteText::SpriteTagReplacement)),
                          IllFormed::Replace);
}

void SpriteInputField::Insert(const std::string& quadName, float quadSize) {
    Engine::InputField& field = Require(_inputField, "the input field beside the sprite input field");
    // SpriteTagRegex takes whole sizes from 10 to 49 only, so Clean does not keep a tag of another
    // size as a tag.
    const std::u16string tag = Widen(Engine::Format("<quad name={0} size={1} />", {quadName, quadSize}));
    std::u16string text = Widen(field.GetText());
    // The text may have become shorter since the caret was noted.
    _lastCaretPosition = std::clamp(_lastCaretPosition, 0, static_cast<int>(text.size()));
    text.insert(static_cast<std::size_t>(_lastCaretPosition), tag);
    field.SetText(Engine::ToUtf8(text, IllFormed::Replace));
    // Moves past the new tag, so that a second Insert without focus in between lands behind the
    // first.
    _lastCaretPosition += static_cast<int>(tag.size());
}

void SpriteInputField::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("characterLimit", characterLimit).Add("submitInterval", submitInterval);
}

void SpriteInputField::Start() {
    BaseMono::Start();
    _inputField = GetSceneObject().RequireComponent<Engine::InputField>();
    _inputField->onValueChanged->AddListener({this, &SpriteInputField::OnValueChanged});
}

void SpriteInputField::Release() {
    if (_inputField) _inputField->onValueChanged->RemoveListener({this, &SpriteInputField::OnValueChanged});
    _inputField = nullptr;
    BaseMono::Release();
}

void SpriteInputField::OnFrame() {
    if (Engine::Input::WasReleased(KeyCode::Enter) || Engine::Input::WasReleased(KeyCode::KeypadEnter)) {
        const double t = Engine::Time::GetTime();
        // 0 means that nothing was submitted yet, so the first Enter counts even when game time is
        // still below the interval.
        if (_lastSubmitTime == 0 || t - _lastSubmitTime > submitInterval) {
            _lastSubmitTime = t;
            DispatchEvent(Make<Event>(OnSubmit, Value(), Share(this)));
        }
    }
    if (Alive(_inputField) && _inputField->HasFocus()) _lastCaretPosition = _inputField->GetCaretPosition();
}

void SpriteInputField::OnValueChanged(const std::string& text) {
    // The calls of SetText below can raise the same event again; the flag makes such a nested call
    // return, and ScopeExit clears it on each way out.
    if (_isValueChanging) return;
    _isValueChanging = true;
    const Engine::ScopeExit done([this] { _isValueChanging = false; });

    if (characterLimit > 0) {
        const std::u16string units = Widen(text);
        const std::vector<Regex::Match> tags = TagRegex.FindAll(units);
        // "hi" and a tag of 23 units make 25 units: 25 + 1 - 23 = 3. Any bracketed run counts as
        // one here, even if Clean will not keep it as a tag.
        std::size_t count = units.size() + tags.size();
        for (const Regex::Match& tag : tags) count -= tag[0].text.size();
        if (count > static_cast<std::size_t>(characterLimit)) return _inputField->SetText(_lastValue);
    }

    // Text that cannot be cleaned in time is refused like text beyond the limit, so that its markup stays out.
    std::string cleaned;
    try {
        cleaned = Clean(text);
    } catch (const Error&) {
        return _inputField->SetText(_lastValue);
    }
    if (_inputField->GetText() != cleaned) _inputField->SetText(cleaned);
    // Only accepted text gets here. Until there is one, a refusal empties the field.
    _lastValue = cleaned;
}

}  // namespace Tovarin::Qor::UI
