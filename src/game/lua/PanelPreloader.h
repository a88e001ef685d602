#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "resources/ResourceItem.h"

namespace Tovarin::Qor {

class LuaManager;

/// Loads what the scripts' `PreloadPanels` lists as the game is entered: "UI/Cell" or "UI/Cell#3" with spare copies in
/// the pool, "Sounds/Click@audioclip", and "Scenes/Match" or "Other@scene". The scripts are asked once in a run.
class PanelPreloader final : public Object {
public:
    explicit PanelPreloader(LuaManager& host) : _host(host) {}

    void PreloadPanels(const Action& callback);

    /// Spares the preloaded templates' objects.
    void ClearGameObjectPool() const;

private:
    /// Spare copies by asset path.
    using PoolCounts = std::map<std::string, int>;

    PoolCounts ReadEntries();
    void OnLoaded(const PoolCounts& poolCounts, const Action& callback);

    LuaManager& _host;
    std::optional<ResourceItems> _preloadPanelResItems;
};

}  // namespace Tovarin::Qor
