#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Fades, locks or lets touches through everything at and below its object.
class CanvasGroup final : public UiBehaviour {
public:
    /// What the groups above an object add up to.
    struct Effect {
        float alpha = 1;
        bool isInteractable = true;
        bool blocksRayCasts = true;
    };

    static Effect EffectOn(const SceneObject& object);

    /// With this group below those that gave `above`.
    Effect Narrow(const Effect& above) const;

    float GetAlpha() const { return _own.alpha; }
    void SetAlpha(float alpha) { _own.alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _own.isInteractable; }
    void SetInteractable(bool isInteractable);
    bool BlocksRayCasts() const { return _own.blocksRayCasts; }
    void SetBlocksRayCasts(bool blocks) { _own.blocksRayCasts = blocks; }
    bool IgnoresParentGroups() const { return _ignoresParentGroups; }
    void SetIgnoresParentGroups(bool ignores);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Tells the controls below when what decides their use has changed; a fade alone does not.
    void Announce();

    Effect _own;
    bool _ignoresParentGroups = false;
    std::pair<bool, bool> _announced{true, false};
};

}  // namespace Engine
