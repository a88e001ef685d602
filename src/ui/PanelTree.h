#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/Manager.h"
#include "ui/IViewMediator.h"

namespace Halvane {

/// What a manager of panels keeps of the panels it made: their names, each mediator as the facade has it, and the tree
/// in which a panel has at most one parent. The managers share it, and add their own rules for opening and closing.
class PanelTree {
public:
    using Names = std::vector<std::string>;

    /// The facade is the owner's.
    explicit PanelTree(const IManager& owner) : _owner(owner) {}

    /// The type's name, and with a path "@" and that.
    static std::string MakeMediatorName(std::string_view typeName, std::string_view assetPath = {});

    /// The class's own template; throws for a class that names none.
    template <class T>
    static std::string GetAssetPath() {
        if constexpr (requires { T::ViewComponentAsset; }) {
            return T::ViewComponentAsset;
        } else {
            throw Error("{} has no template of its own, and was given none", TypeOf<T>().GetShortName());
        }
    }

    /// Finds or makes the mediator, and registers it anew. Its name is made from the path as given, before the class's
    /// own path fills in for an empty one.
    template <class T>
    Ref<T> CreateMediator(const std::string& assetPath = {}, const Ref<SceneObject>& viewComponent = {}) {
        const std::string name = MakeMediatorName(TypeOf<T>().GetShortName(), assetPath);
        Ref<IViewMediator> mediator = RetriveMediator(name);
        const bool isMade = !mediator;
        if (isMade) mediator = Construct<T>(name, assetPath, viewComponent);
        Register(mediator, TypeOf<T>(), viewComponent, isMade);
        return As<T>(mediator);
    }

    Ref<IViewMediator> GetMediator(const std::string& mediatorName, const std::string& assetPath = {}) const;

    /// Null when the facade has none of that name; throws for one that is no view mediator.
    Ref<IViewMediator> RetriveMediator(const std::string& mediatorName) const;

    /// Forgets the mediator, without closing its view.
    void DestroyMediator(const std::string& mediatorName, const std::string& assetPath = {});

    /// Every mediator made here and not destroyed, oldest first.
    const Names& GetCreated() const { return _created; }

    std::optional<std::string> GetParent(const std::string& panel) const;
    int CountChilds(const std::string& parent) const { return static_cast<int>(GetChilds(parent)->size()); }

    /// The live list, where the panel has had children.
    Ref<List<std::string>> GetChilds(const std::string& parent) const;

    /// Moves the child from its old parent, if it had one, to the end of this one's children.
    void AddChild(const std::string& parent, const std::string& child);
    void RemoveFromParent(const std::string& child);

    /// Unlinks all the panel's children.
    void DropChilds(const std::string& parent);

private:
    template <class T>
    static Ref<T> Construct(const std::string& name, const std::string& assetPath, const Ref<SceneObject>& view) {
        if constexpr (std::is_constructible_v<T, std::string, Ref<SceneObject>>) {
            if (view) return Make<T>(name, view);
        }
        return Make<T>(name, assetPath.empty() ? GetAssetPath<T>() : assetPath);
    }

    /// Lists the mediator only when it was made here: one that others made and registered stays theirs to close.
    void Register(const Ref<IViewMediator>& mediator, const Type& type, const Ref<SceneObject>& view, bool isMade);

    const IManager& _owner;
    Names _created;
    std::map<std::string, Ref<List<std::string>>> _childList;
    std::map<std::string, std::string> _parentMap;
};

}  // namespace Halvane
