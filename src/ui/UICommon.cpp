/*
 * Assembles UI objects in code: a rectangle object is created, put under a parent and given its
 * components. CreateUIText builds on CreateUIObject, which leaves parent and layer to
 * SetParentAndAlign. FindRes stands apart and searches assets that are already loaded.
 */
#include "ui/UICommon.h"

#include "engine/assets/AssetSet.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/text/UiText.h"

namespace Halvane {

void UICommon::SetParentAndAlign(SceneObject& child, SceneObject* parent) {
    if (!parent) return;
    child.SetParent(parent, false);
    // The child's descendants follow, so a subtree built beforehand ends up on the parent's layer
    // too.
    SetLayerRecursively(child, parent->GetLayer());
}

void UICommon::SetLayerRecursively(SceneObject& go, int layer) {
    go.SetLayer(layer);
    for (const Ref<SceneObject>& child : go.GetChildren()) SetLayerRecursively(*child, layer);
}

Ref<SceneObject> UICommon::CreateUIObject(const std::string& name, SceneObject* parent) {
    Ref<SceneObject> object = Share(&Engine::UiRect::Create(name, nullptr).GetSceneObject());
    // Without a parent the object stays unparented, on the layer it was created with.
    SetParentAndAlign(*object, parent);
    return object;
}

Ref<SceneObject> UICommon::CreateUIElementRoot(const std::string& name, Vector2 size) {
    Engine::UiRect& rect = Engine::UiRect::Create(name, nullptr);
    rect.SetSizeDelta(size);
    return Share(&rect.GetSceneObject());
}

Ref<SceneObject> UICommon::CreateUIText(const std::string& name, const std::string& text, SceneObject* parent) {
    Ref<SceneObject> object = CreateUIObject(name, parent);
    const auto label = object->AddComponent<Engine::UiText>();
    label->SetText(text);
    label->Set(&Engine::TextSettings::alignment, Engine::TextAnchor::MiddleCenter);
    SetDefaultTextValues(*label);
    // CreateUIObject made the object from a UiRect, so there is one to stretch here.
    Engine::UiRect::Of(object.get())->StretchBetween();
    return object;
}

void UICommon::SetDefaultTextValues(Engine::UiText& lbl) {
    lbl.SetColor(s_TextColor);
}

Ref<SceneObject> UICommon::CreateNewUI() {
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    // Only the root exists yet; objects added later take this layer through SetParentAndAlign.
    root->SetLayer(kUILayer);
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>();
    root->AddComponent<Engine::RayCaster>();
    return root;
}

Ref<Engine::EngineObject> UICommon::FindRes(std::string_view name, const Type& type) {
    // The first match wins when names repeat, in the order of the sets and of their assets; an
    // asset of a derived class matches too.
    for (const Ref<Engine::AssetSet>& set : Engine::AssetSet::GetAll())
        for (const Ref<Engine::EngineObject>& asset : set->GetLoaded())
            if (asset->GetType().IsA(type) && asset->GetName() == name) return asset;
    return nullptr;
}

}  // namespace Halvane
