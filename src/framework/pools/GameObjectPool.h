#pragma once

#include <map>

#include "framework/pools/GameObjectPoolItem.h"
#include "framework/pools/IObjectPool.h"
#include "framework/singletons/SingletonMono.h"

namespace Halvane {

/// Reuses scene objects, by keys that are matched without regard to case. Main thread only.
class GameObjectPool : public SingletonMono<GameObjectPool>, public virtual IObjectPool {
public:
    /// The inactive parent of the stored objects.
    SceneObject& GetContainer();

    /// A stored item, which keeps its first owner and stays under the container until the caller moves it; or else a
    /// new one, with a copy of the template or an empty object.
    Ref<GameObjectPoolItem> Create(std::string_view key, const Ref<SceneObject>& objectTemplate = {},
                                   const Ref<IPoolItemOwner>& viewMediator = {});

    /// The object of an item that there is no room for stays where it is.
    void Store(const Ref<GameObjectPoolItem>& item);

    /// Destroys the stored objects of the key.
    void Delete(std::string_view key);

    /// Destroys the stored objects of all keys but these, which are given in lower case.
    void Clear(const std::vector<std::string>& excludes);
    void Clear() override { Clear({}); }

    /// For each key.
    void SetCapacity(int capacity) override { _capacity = capacity; }

protected:
    void Release() override;

private:
    Ref<GameObjectPoolItem> Pop(const std::string& key);

    std::map<std::string, std::vector<Ref<GameObjectPoolItem>>> _objectStacks;
    int _capacity = 0;
    Ref<SceneObject> _container;
};

}  // namespace Halvane
