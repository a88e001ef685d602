#pragma once

#include <string>

#include "engine/core/Color.h"
#include "framework/Prelude.h"

namespace Engine {
class EngineObject;
class UiText;
}  // namespace Engine

namespace Halvane {

/// Builds the default UI objects that tools and tests start from.
class UICommon {
public:
    /// The engine layer that the UI is on, by its name and its number.
    static constexpr char kUILayerName[] = "UI";
    static constexpr int kUILayer = 5;

    static constexpr Engine::Color s_PanelColor{1, 1, 1, 0.392f};
    static constexpr Engine::Color s_TextColor{0.19607843f, 0.19607843f, 0.19607843f, 1};

    /// Puts the child where the parent is, on the parent's layer. Nothing without a parent.
    static void SetParentAndAlign(SceneObject& child, SceneObject* parent);
    static void SetLayerRecursively(SceneObject& go, int layer);

    static Ref<SceneObject> CreateUIObject(const std::string& name, SceneObject* parent);
    static Ref<SceneObject> CreateUIElementRoot(const std::string& name, Vector2 size);
    static Ref<SceneObject> CreateUIElementRoot(const std::string& name, float w, float h) {
        return CreateUIElementRoot(name, {w, h});
    }

    /// Centred, in the default colour, over all of its parent.
    static Ref<SceneObject> CreateUIText(const std::string& name, const std::string& text, SceneObject* parent);
    static void SetDefaultTextValues(Engine::UiText& lbl);

    /// A canvas over the screen that takes touches, named "Canvas".
    static Ref<SceneObject> CreateNewUI();

    /// The first loaded asset of that class and name; null for none.
    template <class T>
    static Ref<T> FindRes(std::string_view name) {
        return As<T>(FindRes(name, TypeOf<T>()));
    }

    static Ref<Engine::EngineObject> FindRes(std::string_view name, const Type& type);
};

}  // namespace Halvane
