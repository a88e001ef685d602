#pragma once

#include <string>

#include "framework/pools/GameObjectPoolItem.h"

namespace Engine {
class CanvasGroup;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor::UI {

/// A floating one-line tip on the top layer. Newer tips push it upward; after a while it grows and fades.
class TipsLabel : public Poolable {
public:
    static inline std::string prefabPath;

    /// The most on the screen at once: one more removes the oldest.
    static inline int queueMaxLength = 6;
    static inline float height = 50;
    static inline float stayDuration = 2;
    static inline float scrollUpDuration = 0.2f;
    static inline float destroyDuration = 0.5f;
    static inline float destroyScale = 1.2f;

    TipsLabel() { TipsLabel::Reset(); }

    void Reset() override;

    /// Shows the tip. `onComplete` runs when it has faded, but not when it was pushed out or had no template.
    void Create(const Action& onComplete);

    /// Moves it to the row `k` above the newest.
    void ScrollUp(int k);
    void Destroy();

    std::string message;

    /// A sprite's path, or empty.
    std::string icon;
    float width = 0;
    Vector3 position;

private:
    static void AddLabel(const Ref<TipsLabel>& label);

    void LoadPrefab();
    void OnLoadComplete();
    void ShowIcon(const SceneObject& object) const;
    void Animate(const Ref<Engine::CanvasGroup>& group);

    Ref<Engine::UiRect> _rectTransform;
    Ref<GameObjectPoolItem> _poolItem;
    Action _onComplete;
};

}  // namespace Tovarin::Qor::UI
