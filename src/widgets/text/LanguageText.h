#pragma once

#include <string>

#include "framework/events/BaseMono.h"

namespace Engine {
class UiText;
}

namespace Halvane {
class LanguageManager;
}

namespace Tovarin::Qor::UI {

/// Fills the label on its object with the text of a language key, once the language table is there. It does not follow
/// a later change of language.
class LanguageText : public BaseMono {
public:
    /// The label's text now; empty without a label.
    std::string GetText() const;

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    std::string key;

    /// Also gives the label the language's alignment, as it is when the label is first looked up.
    bool forceAlignment = false;

protected:
    void OnCreate() override;

private:
    /// Tries again every 0.2 s until the language table is read.
    void OnUpdate();
    const Ref<Engine::UiText>& GetLabel();

    Ref<Engine::UiText> _label;
    bool _hasLookedForLabel = false;
    Ref<LanguageManager> _langManager;
};

}  // namespace Tovarin::Qor::UI
