/*
 * Gives shared data a name and a `Value`, with hooks that the model calls after it adds or removes
 * the proxy.
 */
#pragma once

#include "framework/notifications/Notifier.h"

namespace Halvane {

class IProxy {
public:
    virtual ~IProxy() = default;

    virtual const std::string& GetProxyName() const = 0;
    virtual const Value& GetData() const = 0;
    virtual void SetData(Value data) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

/// Shared data, found by its name.
class Proxy : public Notifier, public virtual IProxy {
public:
    static constexpr char Name[] = "Proxy";

    // An empty name becomes "Proxy", so two unnamed proxies share one key and the second takes the
    // first one's place in the model.
    explicit Proxy(std::string proxyName = {}, Value data = {})
        : _proxyName(proxyName.empty() ? Name : std::move(proxyName)), _data(std::move(data)) {}

    const std::string& GetProxyName() const override { return _proxyName; }
    const Value& GetData() const override { return _data; }
    // Only stores the value; it sends no notification.
    void SetData(Value data) override { _data = std::move(data); }
    void OnRegister() override {}
    void OnRemove() override {}

protected:
    std::string _proxyName;
    Value _data;
};

}  // namespace Halvane
