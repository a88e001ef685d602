#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/pools/Poolable.h"

namespace Engine {
class Sprite;
class UiImage;
}  // namespace Engine

namespace Tovarin::Qor::UI {

/// A burst of small icons that springs up at one point, scatters a little and flies to another, such as coins to their
/// counter, on the top UI layer. Effects and icons come from object pools and go back by themselves; an effect keeps
/// its sprites there for the next play with the same paths.
class MothEffect : public Poolable {
public:
    /// One icon of a burst, whose scene object is built on its first flight and then kept, hidden, in the pool.
    class MothEffectItem : public Poolable {
    public:
        /// Calls `callback` when the icon has arrived.
        static void Create(const Ref<Engine::Sprite>& iconSprite, const Ref<Engine::Sprite>& bgSprite, Vector2 size,
                           Vector3 beginPosition, Vector3 endPosition, const Action& callback);

        void Play(const Ref<Engine::Sprite>& iconSprite, const Ref<Engine::Sprite>& bgSprite, Vector2 size,
                  Vector3 beginPosition, Vector3 endPosition, const Action& callback);

        Ref<Engine::UiImage> imageBg;
        Ref<Engine::UiImage> imageIcon;

    private:
        void Build();
        void OnComplete();

        /// The top layer's container, shared by all icons.
        static inline Ref<SceneObject> _uiContainer;

        Ref<SceneObject> _gameObject;
    };

    /// Half the width of the square, in world units around the start, that the icons scatter over.
    static inline float secondPositionRange = 120;

    /// Seconds of the scatter and of the flight: each icon draws its own, from the least up to below the most.
    static inline float minCreateDuration = 0.2f;
    static inline float maxCreateDuration = 0.8f;
    static inline float minFlyDuration = 0.5f;
    static inline float maxFlyDuration = 1.0f;

    /// The most icons that one burst shows; a larger quantity shows that many, since each is a scene object.
    static constexpr int MostIcons = 500;

    /// Plays a pooled effect. The paths are of sprites; an empty `bg` is none. The positions are world positions.
    static void Create(const std::string& icon, const std::string& bg, int quantity, Vector2 size, Vector3 fromPosition,
                       Vector3 toPosition);

    void Play(const std::string& icon, const std::string& bg, int quantity, Vector2 size, Vector3 fromPosition,
              Vector3 toPosition);

private:
    void LoadIcon();
    void LoadBg();
    void StartPlay();
    void OnComplete();

    Ref<Engine::Sprite> _iconSprite;
    Ref<Engine::Sprite> _bgSprite;
    std::string _icon;
    std::string _bg;
    Vector2 _size;
    int _quantity = 0;
    Vector3 _fromPosition;
    Vector3 _toPosition;
    int _counter = 0;
};

}  // namespace Tovarin::Qor::UI
