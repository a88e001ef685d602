#pragma once

#include "engine/system/display/Screen.h"
#include "engine/system/files/Files.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Font.h"

namespace Testing {

/// A root canvas whose units are the screen's pixels, and a default font with Latin, Arabic and Chinese. It needs no
/// GL.
class UiStage {
public:
    explicit UiStage(Engine::PixelSize size = {800, 600}) {
        using namespace Engine;
        Screen::SetResolution(size.x, size.y, true);
        const auto font = Make<Font>(Files::Read(BRASCA_FONT));
        font->fallback = Make<Font>(Files::Read(BRASCA_CHINESE_FONT));
        Font::SetDefault(font);
        canvas = root->AddComponent<Canvas>();
    }

    /// A new object at `place`, counted from the lower left of `parent` or of the canvas, with a `T` on it.
    template <class T = Engine::UiRect>
    Engine::Ref<T> Add(const Engine::Rect& place, const Engine::Ref<Engine::Component>& parent = nullptr) const {
        auto& rect = Engine::UiRect::Create("item", parent ? &parent->GetSceneObject() : root.get());
        rect.StretchBetween({0, 0}, {0, 0});
        rect.SetOffsets(place.Min(), place.Max());
        return rect.GetSceneObject().template GetOrAddComponent<T>();
    }

    Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("UICanvas");
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Testing
