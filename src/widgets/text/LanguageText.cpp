/*
 * Writes a translated text into a label. `OnCreate` has to take the language manager before it
 * runs `OnUpdate`, because the later steps depend on it; `OnUpdate` then looks up the label and
 * repeats itself after `RetryDelay` until the table is read.
 */
#include "widgets/text/LanguageText.h"

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<LanguageText> LanguageTextRegistration;

constexpr float RetryDelay = 0.2f;

}  // namespace

std::string LanguageText::GetText() const {
    return Alive(_label) ? _label->GetText() : std::string();
}

void LanguageText::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("key", key).Add("forceAlignment", forceAlignment);
}

void LanguageText::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("OnUpdate", this, &LanguageText::OnUpdate);
}

void LanguageText::OnCreate() {
    _langManager = LanguageManager::Instance();
    OnUpdate();
}

void LanguageText::OnUpdate() {
    const Ref<Engine::UiText>& label = GetLabel();
    if (!Alive(label)) return;
    const Action update(this, &LanguageText::OnUpdate);
    if (!_langManager->IsInited()) return CallAfter(RetryDelay, update);
    CancelCall(update);
    // Without a key the label keeps the text it has.
    if (key.empty()) return;
    label->SetText(_langManager->DealArabic(_langManager->Get(key)));
}

const Ref<Engine::UiText>& LanguageText::GetLabel() {
    // The search is made once, whether it finds a label or not, so the alignment is set on the
    // first call only.
    if (std::exchange(_hasLookedForLabel, true)) return _label;
    _label = GetComponent<Engine::UiText>();
    if (_label && forceAlignment) _label->Set(&Engine::TextSettings::alignment, _langManager->GetTextAlignment());
    return _label;
}

}  // namespace Tovarin::Qor::UI
