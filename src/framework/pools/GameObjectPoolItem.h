#pragma once

#include "framework/pools/Poolable.h"

namespace Halvane {

class GameObjectPoolItem;

/// Uses pooled scene objects and gives them back when it closes, as a view mediator does.
class IPoolItemOwner {
public:
    virtual ~IPoolItemOwner() = default;

    virtual void AddGameObjectPoolItem(const Ref<GameObjectPoolItem>& poolItem) = 0;
};

/// A scene object of the `GameObjectPool`.
class GameObjectPoolItem : public Poolable {
public:
    GameObjectPoolItem(std::string_view key, Ref<SceneObject> gameObject, const Ref<IPoolItemOwner>& viewMediator = {});

    /// Lower-cased.
    const std::string& GetKey() const { return _key; }
    const Ref<SceneObject>& GetGameObject() const { return _gameObject; }

    /// Hands the item to its owner again, as its construction did.
    void Reset() override;

protected:
    void OnConstructed() override { GameObjectPoolItem::Reset(); }

private:
    std::string _key;
    Ref<SceneObject> _gameObject;
    Weak<IPoolItemOwner> _viewMediator;
};

}  // namespace Halvane
