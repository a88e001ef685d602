#pragma once

#include "engine/scene/ScriptComponent.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// The base of the UI's components. It gives its object a `UiRect`, and hears of changes to it while it is enabled.
class UiBehaviour : public ScriptComponent {
public:
    UiRect& GetUiRect() const { return static_cast<UiRect&>(GetTransform()); }

    static void NotifyRectChanged(const SceneObject& object);

    // These two reach the whole tree.
    static void NotifyScaleChanged(const SceneObject& root);
    static void NotifyGroupChanged(const SceneObject& root);

protected:
    std::vector<const Type*> GetRequiredComponents() const override { return {&TypeOf<UiRect>()}; }

    /// The size or the pivot.
    virtual void OnRectChanged() {}

    /// The pixels to a unit of the canvas.
    virtual void OnScaleChanged() {}

    /// Whether the canvas groups above allow interaction.
    virtual void OnGroupChanged() {}

    /// Sets a field, and says whether that changed it.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        RequireAlive();
        if (field == value) return false;
        field = value;
        return true;
    }

private:
    static void Notify(const std::vector<Ref<UiBehaviour>>& behaviours, void (UiBehaviour::*callback)());
};

}  // namespace Engine
