#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/Manager.h"
#include "ui/PanelTree.h"

namespace Engine {
class UiImage;
}

namespace Halvane {

/// Opens and closes panels by their mediators' names. It keeps a stack of exclusive ("monopoly") panels, each of which
/// hides the one below it, and a tree of panels, whose children follow their parent.
///
/// Callbacks come from the mediators' events, and so in a later frame once the event queue runs.
class UIManager : public Manager<UIManager> {
public:
    using Names = std::vector<std::string>;

    /// The type's name, and with a path "@" and that.
    static std::string MakeMediatorName(std::string_view typeName, std::string_view assetPath = {}) {
        return PanelTree::MakeMediatorName(typeName, assetPath);
    }

    /// Gives the mediator's name at once. Without a path, the template is the class's own.
    template <class T>
    std::string Open(bool monopoly = false, const std::string& assetPath = {}, const Action& callback = {},
                     const std::string& parent = {}, bool closeBrothers = true) {
        return Open(CreateMediator<T>(assetPath), monopoly, callback, parent, closeBrothers);
    }

    /// Opens a panel on an object that exists already.
    template <class T>
    std::string BindMediator(const Ref<SceneObject>& viewComponent, const std::string& assetPath = {},
                             const Action& callback = {}) {
        const Ref<IViewMediator> mediator = CreateMediator<T>(assetPath, viewComponent);
        mediator->RemoveAllListeners();
        Initialize(*mediator, callback);
        return mediator->GetMediatorName();
    }

    /// Finds or makes the mediator, and registers it anew.
    template <class T>
    Ref<T> CreateMediator(const std::string& assetPath = {}, const Ref<SceneObject>& viewComponent = {}) {
        return _tree.CreateMediator<T>(assetPath, viewComponent);
    }

    /// Releases or only hides a panel and its children. The callback comes when the view really goes, and so never for
    /// one that has gone already; it comes at once for a name that is not registered.
    void Close(const std::string& mediatorName, bool destroy = true, const std::string& assetPath = {},
               const Action& callback = {}, bool immediately = false);
    void CloseChilds(const std::string& parent, bool destroy = true, const Names& exclude = {});

    /// The newest first; the callback goes with the last.
    void CloseAll(bool destroy = true, const Action& callback = {}, const Names& excludes = {});

    /// Closes the top exclusive panel, or all but the first, and opens the one that is left on top.
    void BackMonopoly(const Action& callback = {}, bool closeAll = false);

    /// Forgets the mediator, without closing its view.
    void DestroyMediator(const std::string& mediatorName, const std::string& assetPath = {}) {
        _tree.DestroyMediator(mediatorName, assetPath);
    }

    Ref<IViewMediator> GetMediator(const std::string& mediatorName, const std::string& assetPath = {}) const {
        return _tree.GetMediator(mediatorName, assetPath);
    }
    std::optional<std::string> GetParent(const std::string& panel) const { return _tree.GetParent(panel); }
    int CountChilds(const std::string& parent) const { return _tree.CountChilds(parent); }

    /// The live list, where the panel has had children.
    Ref<List<std::string>> GetChilds(const std::string& parent) const { return _tree.GetChilds(parent); }

    /// The name that many places below the top of the stack.
    std::optional<std::string> PeekMonopoly(int index = 0) const;

    /// Films the effect template at that path into a texture that `go` shows, through its `UIEffect`.
    void AddEffect(const Ref<SceneObject>& go, const std::string& effectAsset);

    /// Destroys the `UIEffect` of `go`, which takes its effect with it.
    void RemoveEffect(const Ref<SceneObject>& go);

    /// Loads a sprite into the image. With `activeGameObject` the image is hidden until it has it.
    void ShowSprite(const Ref<Engine::UiImage>& image, const std::string& spriteAsset, bool activeGameObject = true);

private:
    std::string Open(const Ref<IViewMediator>& mediator, bool monopoly, const Action& callback,
                     const std::string& parent, bool closeBrothers);

    /// Opens the panel, then its children, then calls back.
    void Initialize(IViewMediator& mediator, const Action& callback = {});
    void OpenChildren(const Ref<IEvent>& evt);
    void CloseBrothers(const std::string& name, const std::string& parent, const Action& next);
    void HideTopMonopoly(const std::string& newTop, const Action& next);

    /// Goes on when the panel has gone, or at once when it was not there to be seen.
    void CloseThen(const std::string& name, bool destroy, const Action& next);

    void PushMonopoly(const std::string& key);
    std::optional<std::string> PopMonopoly();
    Ref<IViewMediator> PeekMonopolyMediator(int index = 0) const;
    Ref<IViewMediator> PopMonopolyMediator();
    void ClearMonopolyMediators();

    Names _monopolyStack;

    /// Every panel made, and the tree.
    PanelTree _tree{*this};
};

}  // namespace Halvane
