/*
 * Shows short tips on objects taken from a pool and stacks them with the newest at the bottom.
 * Create loads the shared prefab if none is alive, and OnLoadComplete then dresses a pooled
 * object, starts its animation and enters the label in the shared list. The end of the animation,
 * or a newer tip when the list is full, leads to Destroy, which gives the object back.
 */
#include "popups/TipsLabel.h"

#include <utility>

#include "engine/animation/tweens/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "framework/pools/GameObjectPool.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "ui/UIManager.h"
#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Tweens, Engine::UiRect;

constexpr float DefaultWidth = 800;

// One prefab and one list serve all labels. The list's references also keep the labels on the
// screen alive.
struct Shared {
    Ref<SceneObject> prefabGo;

    /// Oldest first.
    std::vector<Ref<TipsLabel>> tipsLabelList;
};

}  // namespace

void TipsLabel::Reset() {
    // The path is static, so making or resetting any label puts it back for all of them. A
    // different path has to be set after that and before Create.
    prefabPath = "UI/Popup/TipsLabel";
    position = {};
    width = DefaultWidth;
}

void TipsLabel::Create(const Action& onComplete) {
    _onComplete = onComplete;
    // While a prefab is alive, `prefabPath` is not looked at.
    if (Alive(Lasting<Shared>().prefabGo)) return OnLoadComplete();
    ResourceManager::Instance()->Load(ResourceItem::For<SceneObject>(prefabPath), {this, &TipsLabel::LoadPrefab}, true);
}

void TipsLabel::ScrollUp(int k) {
    // The goal is a fixed height, not a step from the present one: with a height of 50, row 3 is
    // at y 150 wherever the label is now.
    if (Alive(_rectTransform))
        Tweens::MoveLocal(*_rectTransform, Tweens::Y, static_cast<float>(k) * height, scrollUpDuration);
}

void TipsLabel::Destroy() {
    // The list may hold the last reference, so `self` keeps the label alive until the end of the
    // method.
    const Ref<TipsLabel> self = Share(this);
    std::erase(Lasting<Shared>().tipsLabelList, self);
    // The tweens are killed before the object goes back to the pool, or they would go on moving it
    // under its next user. The emptied member also makes ScrollUp pass this label over.
    if (const auto rect = std::exchange(_rectTransform, nullptr)) Tweens::Kill(*rect);
    GameObjectPool::Instance()->Store(std::exchange(_poolItem, nullptr));
    _onComplete = {};
}

void TipsLabel::AddLabel(const Ref<TipsLabel>& label) {
    std::vector<Ref<TipsLabel>>& labels = Lasting<Shared>().tipsLabelList;
    // Destroy takes the oldest out of this same list. With six labels and a maximum of six, five
    // remain; they move to rows 1 to 5, counted from the newest, and the new label joins
    // afterwards, so it stays on row 0.
    if (!labels.empty() && std::ssize(labels) >= queueMaxLength) labels.front()->Destroy();
    for (int row = 1; row <= std::ssize(labels); ++row) labels.end()[-row]->ScrollUp(row);
    labels.push_back(label);
}

void TipsLabel::LoadPrefab() {
    Lasting<Shared>().prefabGo = ResourceManager::Instance()->Get<SceneObject>(prefabPath, true);
    OnLoadComplete();
}

void TipsLabel::OnLoadComplete() {
    const Ref<SceneObject> prefab = Lasting<Shared>().prefabGo;
    if (!UiRect::Of(prefab.get())) {
        _onComplete = {};
        return;
    }
    // The id in the key keeps prefabs of the same name in separate pools.
    _poolItem = GameObjectPool::Instance()->Create(fmt::format("{}.{}", prefab->GetName(), prefab->GetId()), prefab);
    SceneObject& object = *_poolItem->GetGameObject();
    object.SetName("TipsLabel");
    _rectTransform = object.RequireComponent<UiRect>();

    const auto group = object.RequireComponent<Engine::CanvasGroup>();
    // A pooled object may come back transparent and enlarged from its last fade, so its alpha is
    // restored here and its scale further down.
    group->SetAlpha(1);
    Require(object.GetComponentInChildren<Engine::UiText>(), "the text of the tips label")
        .SetText(LanguageManager::Instance()->DealArabic(message));
    ShowIcon(object);

    object.SetParent(ViewMediator::GetContainer(ViewLayer::Top).get());
    _rectTransform->SetPivot(Vector2(0.5f));
    _rectTransform->SetLocalScale(prefab->GetTransform().GetLocalScale());
    _rectTransform->SetSizeDelta({width, height});
    _rectTransform->SetLocalPosition(position);
    Animate(group);
    AddLabel(Share(this));
}

void TipsLabel::ShowIcon(const SceneObject& object) const {
    const Ref<SceneObject> child = object.FindChild("Icon");
    const auto image = child ? child->GetComponent<Engine::UiImage>() : nullptr;
    if (!image) return;
    // Set either way, because a reused object may still have the icon's state from an earlier tip.
    child->SetActive(!icon.empty());
    if (!icon.empty()) UIManager::Instance()->ShowSprite(image, icon, true);
}

void TipsLabel::Animate(const Ref<Engine::CanvasGroup>& group) {
    const auto fade = [this, group] {
        // Alpha follows the scale. With a destroyScale of 1.2, scale 1 gives 1, scale 1.1 gives
        // 0.5 and scale 1.2 gives 0. A destroyScale of exactly 1 would divide by zero.
        if (Alive(_rectTransform))
            group->SetAlpha((_rectTransform->GetLocalScale().x - destroyScale) / (1 - destroyScale));
    };
    const auto growAndFade = [this, fade] {
        Tweens::Scale(*_rectTransform, Vector3(destroyScale), destroyDuration)
            ->OnStep({this, fade})
            .OnComplete(Action(_onComplete) += {this, &TipsLabel::Destroy});
    };
    // The first tween, to scale 1, also serves as the waiting time before the label grows and
    // fades.
    Tweens::Scale(*_rectTransform, Vector3(1), stayDuration)->OnComplete({this, growAndFade});
}

}  // namespace Tovarin::Qor::UI
