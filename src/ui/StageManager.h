#pragma once

#include <string>

#include "framework/singletons/Manager.h"
#include "ui/PanelTree.h"

namespace Halvane {

/// A smaller twin of the UI manager, for the panels of a stage: it opens them by type and keeps the same tree, but has
/// no exclusive panels, no rule for brothers and no close callbacks. A parent's opening leaves its children closed.
class StageManager : public Manager<StageManager> {
public:
    static std::string MakeMediatorName(std::string_view typeName, std::string_view assetPath = {}) {
        return PanelTree::MakeMediatorName(typeName, assetPath);
    }

    template <class T>
    static std::string GetAssetPath() {
        return PanelTree::GetAssetPath<T>();
    }

    /// Gives the mediator's name at once. The parent is only recorded: the mediator is not told of it.
    template <class T>
    std::string Open(const std::string& assetPath = {}, const Action& callback = {}, const std::string& parent = {}) {
        const Ref<IViewMediator> mediator = CreateMediator<T>(assetPath);
        mediator->RemoveAllListeners();
        mediator->AddListener(MediatorEvent::OnInit, {this, &StageManager::ShowOnInit});
        Initialize(*mediator, callback, parent);
        return mediator->GetMediatorName();
    }

    /// Opens a panel on an object that exists already.
    template <class T>
    std::string BindMediator(const Ref<SceneObject>& viewComponent, const std::string& assetPath = {},
                             const Action& callback = {}) {
        const Ref<IViewMediator> mediator = CreateMediator<T>(assetPath, viewComponent);
        mediator->RemoveAllListeners();
        Initialize(*mediator, callback, {});
        return mediator->GetMediatorName();
    }

    template <class T>
    Ref<T> CreateMediator(const std::string& assetPath = {}, const Ref<SceneObject>& viewComponent = {}) {
        return _tree.CreateMediator<T>(assetPath, viewComponent);
    }

    /// Unlinks the panel from its parent and closes its children, also when it is only hidden. An animated view goes
    /// when its animation says so.
    void Close(const std::string& mediatorName, bool destroy = true, const std::string& assetPath = {});

    /// Closes every child for good, the last first, and forgets them.
    void CloseChilds(const std::string& parent);

    /// The newest first.
    void CloseAll(bool destroy = true);

    void DestroyMediator(const std::string& mediatorName, const std::string& assetPath = {}) {
        _tree.DestroyMediator(mediatorName, assetPath);
    }

    Ref<IViewMediator> GetMediator(const std::string& mediatorName, const std::string& assetPath = {}) const {
        return _tree.GetMediator(mediatorName, assetPath);
    }
    Ref<IViewMediator> RetriveMediator(const std::string& mediatorName) const {
        return _tree.RetriveMediator(mediatorName);
    }
    std::optional<std::string> GetParent(const std::string& panel) const { return _tree.GetParent(panel); }
    int CountChilds(const std::string& parent) const { return _tree.CountChilds(parent); }
    Ref<List<std::string>> GetChilds(const std::string& parent) const { return _tree.GetChilds(parent); }
    void AddChild(const std::string& parent, const std::string& child) { _tree.AddChild(parent, child); }
    void RemoveFromParent(const std::string& child) { _tree.RemoveFromParent(child); }

private:
    void Initialize(IViewMediator& mediator, const Action& callback, const std::string& parent);
    void ShowOnInit(const Ref<IEvent>& evt);

    /// Every panel made, and the tree.
    PanelTree _tree{*this};
};

}  // namespace Halvane
