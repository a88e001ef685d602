/*
 * Looks up the label in `Start` and copies the alignment from the language manager; an object
 * without a label is left alone.
 */
#include "widgets/text/LanguageTextAlignment.h"

#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<LanguageTextAlignment> LanguageTextAlignmentRegistration;

}  // namespace

void LanguageTextAlignment::Start() {
    BaseMono::Start();
    if (const auto label = GetComponent<Engine::UiText>())
        label->Set(&Engine::TextSettings::alignment, LanguageManager::Instance()->GetTextAlignment());
}

}  // namespace Tovarin::Qor::UI
