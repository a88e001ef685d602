#pragma once

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

/// Gives the label on its object the current language's alignment, once, as it starts.
class LanguageTextAlignment : public BaseMono {
protected:
    void Start() override;
};

}  // namespace Tovarin::Qor::UI
