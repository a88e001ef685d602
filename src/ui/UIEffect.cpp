/*
 * Takes an effect through three stages: Initialize waits for the version tables and the material,
 * StartRender builds camera, texture and instance, and ClearEffect takes them down. Creation,
 * enabling, the retry timer and the load callback lead into the same path, so StartRender clears
 * what is there before it builds. A set of place numbers shared by the effects keeps their cameras
 * apart.
 */
#include "ui/UIEffect.h"

#include <set>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/Utils.h"
#include "framework/singletons/GameManager.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"

namespace Halvane {
namespace {

const Registration<UIEffect> UIEffectRegistration;

constexpr int Samples = 4;

std::set<int>& TakenPlaces() {
    return Lasting<std::set<int>>();
}

}  // namespace

Engine::UiRect* UIEffect::GetRectTransform() const {
    return Engine::UiRect::Of(&GetSceneObject());
}

void UIEffect::OnCreate() {
    BaseMono::OnCreate();
    Initialize();
}

void UIEffect::OnEnable() {
    BaseMono::OnEnable();
    Initialize();
}

void UIEffect::OnDisable() {
    ClearEffect();
    BaseMono::OnDisable();
}

void UIEffect::Initialize() {
    if (!Alive(_effectPrefab)) {
        // Without a template an existing raw image only loses its texture; none is added.
        if (const auto image = GetComponent<Engine::RawImage>()) image->SetTexture(nullptr);
        return;
    }
    _rawImage = GetSceneObject().GetOrAddComponent<Engine::RawImage>();
    _rawImage->SetColor(_rawImageColor);
    _rawImage->SetEnabled(false);
    if (_material) return StartRender();

    const Action retry(this, &UIEffect::Initialize);
    // Creation and enabling may both get here before the tables are loaded; cancelling first
    // leaves at most one retry pending.
    CancelCall(retry);
    if (!VersionManager::Instance()->IsVersionLoaded()) return CallAfter(RetryDelay, retry);
    ResourceManager::Instance()->Load(ResourceItem::For<Engine::Material>(MaterialAssetPath),
                                      {this, &UIEffect::OnMaterialLoaded}, true);
}

void UIEffect::OnMaterialLoaded() {
    // Kept even while the effect is disabled, so the next Initialize goes straight to StartRender.
    _material = ResourceManager::Instance()->Get<Engine::Material>(MaterialAssetPath);
    // A load that ends after the effect was switched off waits for the next enable.
    if (IsActiveAndEnabled()) StartRender();
}

void UIEffect::StartRender() {
    if (!Alive(_effectPrefab)) return;
    _rawImage = GetSceneObject().GetOrAddComponent<Engine::RawImage>();
    _rawImage->SetRayCastTarget(false);
    if (_material) _rawImage->SetMaterial(_material);
    // Must come before TakePlace: overwriting _place would leave the old number taken for good.
    ClearEffect();

    _effectGo = _effectPrefab->Copy();
    const Ref<SceneObject> cameraObject = SceneObject::Create(CameraName);
    cameraObject->SetParent(&GameManager::Instance()->GetSceneObject(), true);
    _place = TakePlace();
    cameraObject->GetTransform().SetPosition({static_cast<float>(_place) * PlaceSpacing, 0, 0});
    cameraObject->GetTransform().SetRotation({});
    _camera = cameraObject->AddComponent<Engine::Camera>();
    _camera->SetOrthographicSize(1);

    const Engine::UiRect* rect = GetRectTransform();
    // A rectangle of 0.6 by 200 truncates to 0 by 200 and is raised to 1 by 200 below; negative
    // sizes become 1 as well.
    const Vector2 size = rect ? rect->GetSizeDelta() : Vector2(1);
    // A texture needs a pixel at least, where the rectangle has none.
    const Engine::PixelSize pixels(std::max(1, Truncate(size.x)), std::max(1, Truncate(size.y)));
    _renderTexture = Make<Engine::RenderTexture>(pixels, Samples);

    _camera->SetClear(Engine::CameraClear::SolidColor);
    _camera->SetBackground({0, 0, 0, 0});
    _camera->SetOrthographic(true);
    // The layer is wrapped into 0 to 31, since a shift by a negative number or by 32 and more is
    // undefined: 24 gives bit 24, and -8 gives -8 + 32 = 24 too.
    _camera->SetCullingMask(1u << (((Layer % 32) + 32) % 32));
    _camera->SetTargetTexture(_renderTexture);

    const Transform& original = _effectPrefab->GetTransform();
    Transform& placed = _effectGo->GetTransform();
    _effectGo->SetParent(cameraObject.get(), false);
    placed.SetLocalScale(original.GetLocalScale());
    placed.SetLocalRotation(original.GetLocalRotation());
    placed.SetLocalPosition(original.GetLocalPosition());
    Utils::SetLayer(_effectGo, Layer);

    _rawImage->SetEnabled(true);
    _rawImage->SetTexture(_renderTexture);
}

void UIEffect::ClearEffect() {
    if (_effectGo) std::exchange(_effectGo, nullptr)->Destroy();
    if (_camera) {
        // The camera's object hangs under the game manager's and may be gone before the effect is.
        if (Alive(_camera)) _camera->GetSceneObject().Destroy();
        _camera = nullptr;
    }
    if (_renderTexture) std::exchange(_renderTexture, nullptr)->Destroy();
    ReleasePlace();
    if (Alive(_rawImage)) _rawImage->SetEnabled(false);
}

int UIEffect::TakePlace() {
    std::set<int>& taken = TakenPlaces();
    // With 0, 1 and 3 taken the search gives 2, which puts the camera at x = 20000.
    int place = 0;
    while (taken.contains(place)) ++place;
    taken.insert(place);
    return place;
}

void UIEffect::ReleasePlace() {
    if (_place == NoPlace) return;
    // The number is reset in the same step, so a second release cannot free a place that another
    // effect has taken since.
    TakenPlaces().erase(std::exchange(_place, NoPlace));
}

}  // namespace Halvane
