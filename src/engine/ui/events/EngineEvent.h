#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Value.h"

namespace Engine {

class FieldList;
class SceneObject;

/// What every `EngineEvent` is apart from its argument: the listeners that a template stores.
class EngineEventBase : public Object {
public:
    /// Calls a listed method of the target's components: with the text or number if it has one, and otherwise with the
    /// event's argument.
    struct StoredListener {
        void Call(const Value& argument) const;
        void ListFields(FieldList& fields);

        Ref<SceneObject> target;
        std::string method;
        std::string text;
        double number = std::numeric_limits<double>::quiet_NaN();
    };

    const std::vector<StoredListener>& GetStoredListeners() const { return _stored; }

    /// These two are about the added listeners; the stored ones belong to the template, and stay. An owner removes them
    /// in its `Release`, since a listener may hold the owner.
    virtual std::size_t GetListenerCount() const = 0;
    virtual void RemoveAllListeners() = 0;

    void ListFields(FieldList& fields);

protected:
    void CallStored(const Value& argument = {}) const;

private:
    std::vector<StoredListener> _stored;
};

/// What a control announces, with at most one argument: to the stored listeners, then to the added ones in their order.
template <class... Argument>
class EngineEvent : public EngineEventBase {
public:
    using Listener = Delegate<void(Argument...)>;

    void AddListener(const Listener& listener) { _listeners += listener; }
    void RemoveListener(const Listener& listener) { _listeners -= listener; }
    std::size_t GetListenerCount() const override { return _listeners.Count(); }
    void RemoveAllListeners() override { _listeners = nullptr; }

    /// To those who listen now, whatever they do to the event.
    void Raise(Argument... argument) const {
        const Listener listeners = _listeners;
        CallStored(argument...);
        listeners(argument...);
    }

private:
    Listener _listeners;
};

}  // namespace Engine
