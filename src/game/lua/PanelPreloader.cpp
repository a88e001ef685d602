/*
 * Loads the assets that the scripts want ready when the game is entered, then fills the object
 * pool and adds the scenes. PreloadPanels asks the scripts on its first call and keeps the item
 * list for later ones. Once the list is loaded, OnLoaded warms the pool with each object and hands
 * the scenes to a routine that loads them one after another. The caller's callback runs at the end
 * of that routine, or at once if there is nothing to load.
 */
#include "game/lua/PanelPreloader.h"

#include "engine/assets/SceneAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Transform.h"
#include "engine/text/Parse.h"
#include "framework/pools/GameObjectPool.h"
#include "game/lua/LuaManager.h"
#include "game/lua/ResourceEntry.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "services/SceneUtils.h"

namespace Tovarin::Qor {
namespace {

using Engine::SceneAsset;

// Progress is counted in whole steps, so this sets how finely one scene's share is shown.
constexpr int StepsPerScene = 1000;

void WarmPool(const std::string& key, int spareCount) {
    const auto model = ResourceManager::Instance()->Get<SceneObject>(key, true);
    // Nothing was loaded under that key, so there is no model to copy.
    if (!model) return;
    const Ref<GameObjectPool> pool = GameObjectPool::Instance();
    pool->Store(pool->Create(key, model));
    if (spareCount <= 0) return;

    std::vector<Ref<GameObjectPoolItem>> spares;
    while (std::ssize(spares) <= spareCount) {
        spares.push_back(pool->Create(model->GetName(), model));
        spares.back()->GetGameObject()->GetTransform().SetLocalScale(Vector3(1));
    }
    // Stored only after all are made, since a copy given back earlier could be handed out again by
    // the next Create.
    for (const Ref<GameObjectPoolItem>& spare : spares) pool->Store(spare);
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's locals would dangle.
Routine LoadScenes(std::vector<std::string> paths, Ref<ProgressInfo> info, Action callback) {
    for (size_t done = 0; done < paths.size(); ++done) {
        co_await NextFrame();
        const auto load = SceneUtils::LoadSceneAsync(paths[done], Engine::Scene::Mode::Additive);
        while (load && !load->IsDone()) {
            // With two scenes, the second one half loaded gives (1 + 0.5) * 1000 = 1500 of 2000,
            // which is a progress of 0.75.
            info->value = Truncate((static_cast<float>(done) + load->GetProgress()) * StepsPerScene);
            info->progress = static_cast<float>(info->value) / static_cast<float>(info->maxValue);
            co_await NextFrame();
        }
        SceneUtils::SetSceneState(SceneUtils::GetScene(paths[done]), false);
    }
    // Without scenes the loop and its division by a maxValue of 0 are skipped, and the progress
    // still ends at 1.
    info->value = info->maxValue;
    info->progress = 1;
    callback();
}

}  // namespace

void PanelPreloader::PreloadPanels(const Action& callback) {
    const Ref<ResourceManager>& resources = ResourceManager::Instance();
    PopupManager::Instance()->ShowProgress(LanguageManager::Instance()->Get("Loading.InitializingGame"),
                                           resources->GetResourceLoader());
    // The counts are not kept, so a later call loads the same items but asks for no spare copies.
    // Either way the list exists from here on, even if the scripts gave nothing.
    const PoolCounts poolCounts = _preloadPanelResItems ? PoolCounts() : ReadEntries();
    if (_preloadPanelResItems->empty()) return callback();
    resources->LoadList(*_preloadPanelResItems, {&_host, [=, this] { OnLoaded(poolCounts, callback); }}, true);
}

void PanelPreloader::ClearGameObjectPool() const {
    std::vector<std::string> keys;
    for (const Ref<ResourceItem>& item : _preloadPanelResItems.value_or(ResourceItems()))
        keys.push_back(item->assetPath);
    GameObjectPool::Instance()->Clear(keys);
}

PanelPreloader::PoolCounts PanelPreloader::ReadEntries() {
    PoolCounts poolCounts;
    ResourceItems& items = _preloadPanelResItems.emplace();
    for (const auto& [path, kind] : ResourceEntry::ReadAll(_host.CallFunction("", "PreloadPanels", true))) {
        if (kind == "audioclip") {
            items.push_back(ResourceItem::For<Engine::AudioClip>(path));
        } else if (kind == "scene" || path.starts_with(VersionManager::ScenePath)) {
            items.push_back(Make<ResourceItem>(path, &TypeOf<SceneAsset>(), false));
        } else {
            // "UI/Cell#3" becomes the path "UI/Cell" with a count of 3. A missing or unreadable
            // number counts as 0 and is left out of the map.
            const auto pieces = Engine::Split(path, '#');
            items.push_back(ResourceItem::For<SceneObject>(std::string(pieces[0])));
            const int count = pieces.size() > 1 ? Engine::TryParse<int>(pieces[1]).value_or(0) : 0;
            // Keyed by the item's asset path, which OnLoaded looks up. If an object is listed
            // twice, emplace keeps the first count.
            if (count > 0) poolCounts.emplace(items.back()->assetPath, count);
        }
    }
    return poolCounts;
}

void PanelPreloader::OnLoaded(const PoolCounts& poolCounts, const Action& callback) {
    std::vector<std::string> scenes;
    // Clips match neither type below, as loading them was all they needed.
    for (const Ref<ResourceItem>& item : *_preloadPanelResItems) {
        const auto count = poolCounts.find(item->assetPath);
        if (item->type == &TypeOf<SceneAsset>()) scenes.push_back(item->path);
        if (item->type == &TypeOf<SceneObject>())
            WarmPool(item->assetPath, count == poolCounts.end() ? 0 : count->second);
    }

    const auto unit = Make<ProgressUnit>();
    const Ref<ProgressInfo> info = unit->GetProgressInfo();
    info->maxValue = StepsPerScene * std::ssize(scenes);
    info->smoothEnabled = false;
    if (!scenes.empty())
        PopupManager::Instance()->ShowProgress(LanguageManager::Instance()->Get("Loading.LoadingGameScene"), unit);
    _host.StartRoutine(LoadScenes(std::move(scenes), info, callback));
}

}  // namespace Tovarin::Qor
