/*
 * Passes the view object's enabling, disabling and destruction, and the end of its animations, on
 * to the mediator.
 */
#include "ui/ViewComponent.h"

#include <utility>

#include "engine/scene/MethodList.h"

namespace Halvane {
namespace {

const Registration<ViewComponent> ViewComponentRegistration;

}  // namespace

void ViewComponent::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("ApplyState", this, &ViewComponent::ApplyState);
}

void ViewComponent::ApplyState() {
    // The local copy keeps the mediator alive, since closing may clear _mediator during the call.
    if (const auto mediator = _mediator) mediator->ApplyState();
}

void ViewComponent::OnEnable() {
    if (const auto mediator = _mediator) mediator->OnEnable();
}

void ViewComponent::OnDisable() {
    if (const auto mediator = _mediator) mediator->OnDisable();
}

void ViewComponent::OnDestroy() {
    BaseMono::OnDestroy();
    // Cleared first, so the mediator hears of it once at most.
    if (const auto mediator = std::exchange(_mediator, nullptr)) mediator->OnDestroy();
}

void ViewComponent::Release() {
    BaseMono::Release();
    _mediator = nullptr;
}

}  // namespace Halvane
