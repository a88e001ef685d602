/*
 * Keeps two maps that mirror each other, child to parent and parent to ordered children, beside a
 * list of the mediator names made here. The mediators themselves are looked up by name in the
 * owner's facade on each call. A change of a link has to touch both maps, so moving a child first
 * goes through RemoveFromParent.
 */
#include "ui/PanelTree.h"

#include <algorithm>

namespace Halvane {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::string PanelTree::MakeMediatorName(std::string_view typeName, std::string_view assetPath) {
    // A full name passed without a path comes back unchanged, so "Shop@ui/a" finds the same
    // mediator as "Shop" with "ui/a".
    return assetPath.empty() ? std::string(typeName) : fmt::format("{}@{}", typeName, assetPath);
}

Ref<IViewMediator> PanelTree::GetMediator(const std::string& mediatorName, const std::string& assetPath) const {
    return RetriveMediator(MakeMediatorName(mediatorName, assetPath));
}

Ref<IViewMediator> PanelTree::RetriveMediator(const std::string& mediatorName) const {
    const Ref<IMediator> mediator = _owner.GetFacade()->RetrieveMediator(mediatorName);
    Ref<IViewMediator> panel = As<IViewMediator>(mediator);
    if (mediator && !panel) throw Error("the mediator \"{}\" is no view mediator", mediatorName);
    return panel;
}

void PanelTree::DestroyMediator(const std::string& mediatorName, const std::string& assetPath) {
    const std::string name = MakeMediatorName(mediatorName, assetPath);
    _owner.GetFacade()->RemoveMediator(name);
    std::erase(_created, name);
}

std::optional<std::string> PanelTree::GetParent(const std::string& panel) const {
    const auto found = _parentMap.find(panel);
    return found == _parentMap.end() ? std::nullopt : std::optional(found->second);
}

Ref<List<std::string>> PanelTree::GetChilds(const std::string& parent) const {
    const auto found = _childList.find(parent);
    // A panel without an entry gets a fresh list that is not stored, so anything added to it is
    // lost.
    return found == _childList.end() ? Make<List<std::string>>() : found->second;
}

void PanelTree::AddChild(const std::string& parent, const std::string& child) {
    if (Contains(*GetChilds(parent), child)) return;
    // Walks up from the new parent before anything changes: with A above B above C, adding A below
    // C visits C, B and A, then throws and leaves the tree as it was.
    for (std::optional above = parent; above; above = GetParent(*above))
        if (above == child) throw Error("the panel \"{}\" cannot be opened below itself", child);

    RemoveFromParent(child);
    _childList.try_emplace(parent, Make<List<std::string>>()).first->second->push_back(child);
    _parentMap[child] = parent;
}

void PanelTree::RemoveFromParent(const std::string& child) {
    if (const auto entry = _parentMap.extract(child)) std::erase(*GetChilds(entry.mapped()), child);
}

void PanelTree::DropChilds(const std::string& parent) {
    const auto entry = _childList.extract(parent);
    if (!entry) return;
    // Only the direct links go; the children keep their own children.
    for (const std::string& child : *entry.mapped()) _parentMap.erase(child);
    entry.mapped()->clear();
}

void PanelTree::Register(const Ref<IViewMediator>& mediator, const Type& type, const Ref<SceneObject>& view,
                         bool isMade) {
    const std::string& name = mediator->GetMediatorName();
    // Checked first, so a mediator of another class found under this name is neither given the
    // view nor registered.
    if (!As<Object>(mediator)->GetType().IsA(type)) throw Error("the mediator \"{}\" is no {}", name, type.GetName());
    if (view) mediator->SetViewObject(view);
    if (isMade && !Contains(_created, name)) _created.push_back(name);
    _owner.GetFacade()->RegisterMediator(mediator);
}

}  // namespace Halvane
