/*
 * Stores proxies by name and calls their hooks after its own lock is released.
 */
#include "framework/notifications/Model.h"

#include "framework/notifications/Proxy.h"

namespace Halvane {

void Model::RegisterProxy(const Ref<IProxy>& proxy) {
    std::unique_lock lock(_mutex);
    _proxyMap.Set(Require(proxy, "the proxy").GetProxyName(), proxy);
    // Unlocked first, so that `OnRegister` can wait for another thread that uses the model.
    lock.unlock();
    proxy->OnRegister();
}

Ref<IProxy> Model::RetrieveProxy(const std::string& proxyName) const {
    const std::scoped_lock lock(_mutex);
    return _proxyMap.Get(proxyName);
}

Ref<IProxy> Model::RemoveProxy(const std::string& proxyName) {
    std::unique_lock lock(_mutex);
    // Locks `_mutex` a second time, which works because it is recursive.
    Ref<IProxy> proxy = RetrieveProxy(proxyName);
    _proxyMap.Remove(proxyName);
    lock.unlock();
    if (proxy) proxy->OnRemove();
    return proxy;
}

}  // namespace Halvane
