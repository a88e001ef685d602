#pragma once

#include <mutex>

#include "framework/singletons/Singleton.h"

namespace Halvane {

class IProxy;

/// Proxies go by their exact name.
class IModel {
public:
    virtual ~IModel() = default;

    /// A proxy that had the name before is not told.
    virtual void RegisterProxy(const Ref<IProxy>& proxy) = 0;
    virtual Ref<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
    virtual Ref<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) const = 0;
};

/// Keeps the proxies. Any thread may use it.
class Model : public Singleton<Model>, public virtual IModel {
public:
    void RegisterProxy(const Ref<IProxy>& proxy) override;
    Ref<IProxy> RetrieveProxy(const std::string& proxyName) const override;
    Ref<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) const override { return RetrieveProxy(proxyName) != nullptr; }

protected:
    virtual void InitializeModel() {}

    void OnConstructed() override { InitializeModel(); }

private:
    mutable std::recursive_mutex _mutex;
    Map<Ref<IProxy>> _proxyMap;
};

}  // namespace Halvane
