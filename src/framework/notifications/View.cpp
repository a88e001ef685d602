/*
 * Routes notifications to observers and keeps the mediators. `RegisterMediator` puts one observer
 * under each name that the mediator lists, and `NotifyObservers` later finds it by the note's
 * name. Both maps share one recursive mutex, because registering and removing a mediator call
 * other methods that lock it again.
 */
#include "framework/notifications/View.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "framework/notifications/Mediator.h"

namespace Halvane {
namespace {

// "OnLogin" and "onlogin" both give the key "onlogin".
std::string RequireKey(const std::string& name, std::string_view owner) {
    if (name.empty()) throw Error("the {} has no name", owner);
    return Engine::ToLower(name);
}

}  // namespace

void View::RegisterObserver(const std::string& notificationName, const Ref<IObserver>& observer) {
    Require(observer, "the observer");
    const std::string key = RequireKey(notificationName, "notification");
    const std::scoped_lock lock(_mutex);
    auto observers = _observerMap.Get(key);
    observers.push_back(observer);
    _observerMap.Set(key, std::move(observers));
}

void View::RemoveObserver(const std::string& notificationName, const INotioficationHandler* notifyContext) {
    // No check for an empty name: nothing is stored under one, so the search just finds nothing.
    const std::string key = Engine::ToLower(notificationName);
    const std::scoped_lock lock(_mutex);
    auto observers = _observerMap.Get(key);
    const auto found =
        std::ranges::find_if(observers, [&](const auto& each) { return each->CompareNotifyContext(notifyContext); });
    if (found == observers.end()) return;
    observers.erase(found);
    if (observers.empty()) {
        _observerMap.Remove(key);
    } else {
        _observerMap.Set(key, std::move(observers));
    }
}

void View::NotifyObservers(const Ref<INotification>& note) {
    const std::string key = RequireKey(Require(note, "the notification").GetName(), "notification");
    std::unique_lock lock(_mutex);
    // A copy, so handlers may add or remove observers while it is walked; one removed meanwhile
    // still gets this note.
    const auto observers = _observerMap.Get(key);
    lock.unlock();
    for (const Ref<IObserver>& observer : observers) observer->NotifyObserver(note);
}

void View::RegisterMediator(const Ref<IMediator>& mediator) {
    const std::string key = RequireKey(Require(mediator, "the mediator").GetMediatorName(), "mediator");
    std::unique_lock lock(_mutex);
    // Every name is checked before anything changes, so that a bad list leaves no half-registered mediator.
    const auto names = mediator->ListNotifications();
    for (const std::string& name : names) RequireKey(name, "notification");
    // The outer lock is still held here, so the old mediator's `OnRemove` runs under it, and
    // before the new one's `OnRegister`.
    RemoveMediator(key);
    _mediatorMap.Set(key, mediator);
    const auto observer = Make<Observer>(mediator);
    for (const std::string& name : names) RegisterObserver(name, observer);
    lock.unlock();
    mediator->OnRegister();
}

Ref<IMediator> View::RetrieveMediator(const std::string& mediatorName) const {
    const std::scoped_lock lock(_mutex);
    return _mediatorMap.Get(Engine::ToLower(mediatorName));
}

void View::RemoveMediator(const std::string& mediatorName) {
    const std::string key = Engine::ToLower(mediatorName);
    std::unique_lock lock(_mutex);
    const Ref<IMediator> mediator = _mediatorMap.Get(key);
    if (!mediator) return;
    // The list must match the one given at registration, or observers stay behind. A name listed
    // twice has two observers, and each pass removes one.
    for (const std::string& name : mediator->ListNotifications()) RemoveObserver(name, mediator.get());
    _mediatorMap.Remove(key);
    lock.unlock();
    mediator->OnRemove();
}

}  // namespace Halvane
