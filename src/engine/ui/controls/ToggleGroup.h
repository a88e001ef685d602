#pragma once

#include <vector>

#include "engine/ui/UiBehaviour.h"

namespace Engine {

class Toggle;

/// While it is enabled, keeps at most one of its toggles on.
class ToggleGroup final : public UiBehaviour {
public:
    std::vector<Ref<Toggle>> GetTogglesOn() const;
    bool IsAnyOn() const { return !GetTogglesOn().empty(); }

    /// Whatever `allowsAllOff` says.
    void SwitchAllOff() { SwitchOffAllBut(nullptr); }

    void ListFields(FieldList& fields) override;

    /// Whether the toggle that is on can be switched off by itself.
    bool allowsAllOff = false;

private:
    friend Toggle;

    void SwitchOffAllBut(const Toggle* kept);

    std::vector<Toggle*> _members;
};

}  // namespace Engine
