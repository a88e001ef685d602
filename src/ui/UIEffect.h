#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "framework/events/BaseMono.h"

namespace Engine {
class Camera;
class Material;
class RawImage;
class RenderTexture;
class UiRect;
}  // namespace Engine

namespace Halvane {

/// Shows an effect made of scene objects inside the flat interface: an instance of the effect template, filmed by a
/// camera of its own into a render texture, which a raw image on its object shows.
///
/// It owns the instance, the camera object and the texture; the raw image stays. Each effect films at a place of its
/// own, so no effect shows in another's texture.
class UIEffect : public BaseMono {
public:
    static inline std::string MaterialAssetPath = "Materials/UIEffect";
    static inline std::string CameraName = "UIEffectCamera";

    /// The engine layer of the instances, and the only one the effect cameras see.
    static inline int Layer = 24;

    /// How far apart, in world units along x, the effects stand.
    static constexpr float PlaceSpacing = 10000;

    /// Seconds between tries while the version tables are not loaded.
    static constexpr float RetryDelay = 0.2f;

    void SetEffectPrefab(const Ref<SceneObject>& prefab) { _effectPrefab = prefab; }

    /// Null when its transform is not a rectangle.
    Engine::UiRect* GetRectTransform() const;

    /// Prepares the raw image and starts rendering once the material is there.
    void Initialize();

    /// Builds the camera, the texture and the instance anew.
    void StartRender();

    // What it is rendering, for those who look.
    const Ref<SceneObject>& GetEffectObject() const { return _effectGo; }
    const Ref<Engine::Camera>& GetCamera() const { return _camera; }
    const Ref<Engine::RenderTexture>& GetRenderTexture() const { return _renderTexture; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr Engine::Color _rawImageColor{1, 1, 1, 0};

    void ClearEffect();
    void OnMaterialLoaded();

    /// The lowest place that no other effect takes.
    static int TakePlace();
    void ReleasePlace();

    Ref<SceneObject> _effectPrefab;
    Ref<SceneObject> _effectGo;
    Ref<Engine::RenderTexture> _renderTexture;
    Ref<Engine::Camera> _camera;
    Ref<Engine::RawImage> _rawImage;
    Ref<Engine::Material> _material;

    static constexpr int NoPlace = -1;
    int _place = NoPlace;
};

}  // namespace Halvane
