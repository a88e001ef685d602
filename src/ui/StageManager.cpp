/*
 * Opens and closes stage panels through the shared tree. Opening adds the listeners and then
 * initializes the mediator, whose OnInit event shows a panel opened by type. Closing unlinks a
 * panel, closes its children and sets its own state last, and passes over a name the facade no
 * longer has.
 */
#include "ui/StageManager.h"

#include <algorithm>

namespace Halvane {

void StageManager::Close(const std::string& mediatorName, bool destroy, const std::string& assetPath) {
    const Ref<IViewMediator> mediator = GetMediator(mediatorName, assetPath);
    if (!mediator) return;
    const std::string& name = mediator->GetMediatorName();
    _tree.RemoveFromParent(name);
    CloseChilds(name);
    mediator->SetState(destroy ? ViewState::Close : ViewState::Hide);
}

void StageManager::CloseChilds(const std::string& parent) {
    // Copied because Close takes each child out of the live list.
    PanelTree::Names children = *GetChilds(parent);
    std::reverse(children.begin(), children.end());
    for (const std::string& child : children) Close(child);
    // Clears the links of children without a mediator, for which Close returns before unlinking.
    _tree.DropChilds(parent);
}

void StageManager::CloseAll(bool destroy) {
    PanelTree::Names names = _tree.GetCreated();
    std::reverse(names.begin(), names.end());
    for (const std::string& name : names) Close(name, destroy);
}

void StageManager::Initialize(IViewMediator& mediator, const Action& callback, const std::string& parent) {
    // Listener and link come before Initialize, so an OnInit raised within it finds both.
    if (callback) mediator.AddListener(MediatorEvent::OnInit, [callback](const Ref<IEvent>&) { callback(); });
    if (!parent.empty()) _tree.AddChild(parent, mediator.GetMediatorName());
    mediator.Initialize();
}

void StageManager::ShowOnInit(const Ref<IEvent>& evt) {
    const auto mediator = evt->GetTarget().As<IViewMediator>();
    if (!mediator) return;
    mediator->SetState(ViewState::Show);
    mediator->RemoveListener(MediatorEvent::OnInit, {this, &StageManager::ShowOnInit});
}

}  // namespace Halvane
