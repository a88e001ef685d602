#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "framework/events/BaseMono.h"
#include "framework/pools/GameObjectPool.h"

namespace Engine {
class UiText;
}

namespace Tovarin::Qor::UI {

/// A red-dot badge at the top-right corner of its object's rectangle, with a number on it. The badge object comes
/// from the scene-object pool under its template's path and goes back there when the component is destroyed.
class NotifyIcon : public BaseMono {
public:
    static constexpr char DefaultAssetPath[] = "UI/Common/NotifyIcon";

    /// Shows a badge on `target`, adding the component on the first request; an empty path is the default template.
    /// A number that is 0 or below, written plainly, removes the badge instead: "0" and "-3" do, "00" shows "00".
    static void Show(const Ref<SceneObject>& target, const std::string& number = "1", bool showNumber = true,
                     const std::string& assetPath = {});

    /// Destroys the target's component at once, if it has one.
    static void Remove(const Ref<SceneObject>& target);

    /// Does nothing before the component is created, which is when its object is first active. A template other than
    /// the one shown takes the place of the earlier badge once it has loaded.
    void Show(const std::string& number, bool showNumber, const std::string& assetPath);
    void LoadIcon(const std::string& assetPath);
    void UpdateNumber();

    /// The first text on the badge object or below it, inactive ones too; null before the badge has loaded.
    Ref<Engine::UiText> GetTextLabel();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateNumber(); }
    void OnDestroy() override;

private:
    void Place(const std::string& assetPath);

    std::string _assetPath;
    Ref<GameObjectPool> _gameObjectPool;
    Ref<GameObjectPoolItem> _poolItem;
    Ref<SceneObject> _goIcon;

    /// The target's rectangle in its own space, as of the request.
    Engine::Rect _rect;
    bool _isAlive = true;
    std::string _number;
    bool _showNumber = false;
    Ref<Engine::UiText> _textLabel;
};

}  // namespace Tovarin::Qor::UI
