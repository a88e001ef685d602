/*
 * Scatters a number of icons around one point and lets them fly to another. Create() takes an
 * effect from a pool; it loads the icon and then the background, one after the other, and starts
 * its pooled items. An item makes two moves in a row, calls the effect back and stores itself. The
 * effect counts those calls and returns to its own pool at the last one, so its fields must be set
 * anew on each use.
 */
#include "widgets/effects/MothEffect.h"

#include <algorithm>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/pools/ObjectPool.h"
#include "resources/ResourceManager.h"
#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Easing, Engine::Sprite, Engine::Tweens, Engine::UiImage, Engine::UiRect;

/// The view layer that the icons fly on.
constexpr int TopLayer = 3;

/// The draws of the durations are whole hundredths of their spans.
constexpr int DurationSteps = 100;

// The sprite is not handed to `next`, which has to fetch it through Cached().
void Request(const std::string& path, const Action& next) {
    ResourceManager::Instance()->Load(ResourceItem::For<Sprite>(path), next, true);
}

Ref<Sprite> Cached(const std::string& path) {
    return ResourceManager::Instance()->Get<Sprite>(path);
}

// Interpolates between the bounds: for 0.2 and 0.6, a draw of 25 gives 0.2 + 0.4 * 25 / 100 = 0.3.
float Draw(float least, float most) {
    return least + (most - least) * static_cast<float>(Engine::Random::Integer(0, DurationSteps)) / DurationSteps;
}

void Show(UiImage& image, const Ref<Sprite>& sprite) {
    // Without a sprite the image is switched off; a reused item gets it switched on again here.
    image.SetEnabled(sprite != nullptr);
    if (sprite) image.SetSprite(sprite);
}

}  // namespace

void MothEffect::Create(const std::string& icon, const std::string& bg, int quantity, Vector2 size,
                        Vector3 fromPosition, Vector3 toPosition) {
    ObjectPool<MothEffect>::Instance()->Create()->Play(icon, bg, quantity, size, fromPosition, toPosition);
}

void MothEffect::Play(const std::string& icon, const std::string& bg, int quantity, Vector2 size, Vector3 fromPosition,
                      Vector3 toPosition) {
    // A pooled effect keeps its sprites for the next use. The paths are compared before they are
    // overwritten, and only a changed one drops its sprite.
    if (icon != _icon) _iconSprite = nullptr;
    if (bg != _bg) _bgSprite = nullptr;
    _icon = icon;
    _bg = bg;
    _size = size;
    // OnComplete() compares its count with this capped number, not with the number asked for.
    _quantity = std::min(quantity, MostIcons);
    _fromPosition = fromPosition;
    _toPosition = toPosition;
    if (_iconSprite) return LoadIcon();
    Request(_icon, {this, &MothEffect::LoadIcon});
}

void MothEffect::LoadIcon() {
    // Reached directly with a kept sprite, or after a request, when the sprite must still be
    // fetched.
    if (!_iconSprite) _iconSprite = Cached(_icon);
    // An empty background path skips the second request, and the items then hide their background
    // image.
    if (_bgSprite || _bg.empty()) return StartPlay();
    Request(_bg, {this, &MothEffect::LoadBg});
}

void MothEffect::LoadBg() {
    _bgSprite = Cached(_bg);
    StartPlay();
}

void MothEffect::StartPlay() {
    _counter = 0;
    for (int i = 0; i < _quantity; ++i)
        MothEffectItem::Create(_iconSprite, _bgSprite, _size, _fromPosition, _toPosition,
                               {this, &MothEffect::OnComplete});
}

void MothEffect::OnComplete() {
    // With five icons, the fifth call stores the effect.
    if (++_counter == _quantity) ObjectPool<MothEffect>::Instance()->Store(Share(this));
}

void MothEffect::MothEffectItem::Create(const Ref<Sprite>& iconSprite, const Ref<Sprite>& bgSprite, Vector2 size,
                                        Vector3 beginPosition, Vector3 endPosition, const Action& callback) {
    ObjectPool<MothEffectItem>::Instance()->Create()->Play(iconSprite, bgSprite, size, beginPosition, endPosition,
                                                           callback);
}

void MothEffect::MothEffectItem::Play(const Ref<Sprite>& iconSprite, const Ref<Sprite>& bgSprite, Vector2 size,
                                      Vector3 beginPosition, Vector3 endPosition, const Action& callback) {
    // A pooled item keeps its object, and builds a new one only if there is none alive.
    if (!Alive(_gameObject)) Build();
    UiRect& rect = *UiRect::Of(_gameObject.get());
    rect.SetSize(size);
    Show(*imageBg, bgSprite);
    Show(*imageIcon, iconSprite);
    rect.SetPosition(beginPosition);
    _gameObject->SetActive(true);

    const float dx = Engine::Random::Float(-secondPositionRange, secondPositionRange);
    const float dy = Engine::Random::Float(-secondPositionRange, secondPositionRange);
    const float createDuration = Draw(minCreateDuration, maxCreateDuration);
    const float flyDuration = Draw(minFlyDuration, maxFlyDuration);
    const Vector3 scatter(beginPosition.x + dx, beginPosition.y + dy, 0);

    // The completions hold this reference, which keeps the item in existence until both moves are
    // over.
    const Ref<MothEffectItem> self = As<MothEffectItem>(Share(this));
    Tweens::Move(rect, scatter, createDuration)
        ->SetEasing(Easing::OutQuad)
        .OnComplete([self, endPosition, flyDuration, callback] {
            UiRect& moving = *UiRect::Of(self->_gameObject.get());
            Tweens::Move(moving, endPosition, flyDuration)->SetEasing(Easing::InOutQuad).OnComplete([self, callback] {
                // The effect is told first; only then does the item go back to the pool, where
                // another effect may take it.
                callback();
                self->OnComplete();
            });
        });
}

void MothEffect::MothEffectItem::Build() {
    if (!Alive(_uiContainer)) _uiContainer = ViewMediator::GetContainer(TopLayer);
    UiRect& rect = UiRect::Create("MothEffectItem", _uiContainer.get());
    rect.SetLocalScale(Vector3(1));
    _gameObject = Share(&rect.GetSceneObject());
    // The background sits on the root and the icon on a child.
    imageBg = _gameObject->AddComponent<UiImage>();

    UiRect& icon = UiRect::Create("Icon", _gameObject.get());
    icon.SetLocalScale(Vector3(1));
    icon.SetLocalPosition({});
    // Anchored to the parent's corners with zero offsets, the icon fills the root, so Play() sets
    // the size of the root alone.
    icon.StretchBetween({0, 0}, {1, 1});
    icon.SetOffsets({}, {});
    imageIcon = icon.GetSceneObject().AddComponent<UiImage>();
}

void MothEffect::MothEffectItem::OnComplete() {
    // Hidden before it is stored, so that an idle item does not stay on the screen.
    if (Alive(_gameObject)) _gameObject->SetActive(false);
    ObjectPool<MothEffectItem>::Instance()->Store(As<MothEffectItem>(Share(this)));
}

}  // namespace Tovarin::Qor::UI
