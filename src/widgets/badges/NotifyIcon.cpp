/*
 * Puts a pooled badge object on a target and writes a number on it. The static `Show` finds or
 * adds the component and records the target's rectangle. The member `Show` stores the number, then
 * either rewrites the label or starts a load, whose callback `Place` swaps the badge object and
 * writes the number stored by then.
 */
#include "widgets/badges/NotifyIcon.h"

#include <charconv>
#include <utility>

#include "engine/text/Strings.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/UiText.h"
#include "resources/ResourceManager.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<NotifyIcon> NotifyIconRegistration;

/// 0 for what is no whole number of 32 bits; a sign and white space around it are allowed.
int ReadNumber(std::string_view text) {
    text = Engine::Trim(text);
    // `from_chars` accepts a minus sign but no plus, so "+5" has to lose its sign first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void NotifyIcon::Show(const Ref<SceneObject>& target, const std::string& number, bool showNumber,
                      const std::string& assetPath) {
    if (!Alive(target)) return;
    // Comparing the text with the value printed back keeps words apart from zero: "new" also reads
    // as 0 but differs from "0", so it is shown.
    if (const int value = ReadNumber(number); value <= 0 && std::to_string(value) == number) return Remove(target);

    const Ref<NotifyIcon> icon = target->GetOrAddComponent<NotifyIcon>();
    if (const Engine::UiRect* rect = Engine::UiRect::Of(target.get())) icon->_rect = rect->GetRect();
    icon->Show(number, showNumber, assetPath.empty() ? DefaultAssetPath : assetPath);
}

void NotifyIcon::Remove(const Ref<SceneObject>& target) {
    if (!Alive(target)) return;
    if (const Ref<NotifyIcon> icon = target->GetComponent<NotifyIcon>()) icon->DestroyNow();
}

void NotifyIcon::Show(const std::string& number, bool showNumber, const std::string& assetPath) {
    if (!_gameObjectPool) return;
    _number = number;
    _showNumber = showNumber;
    // For the same template only the text changes. If that template is still loading there is no
    // label yet, and `Place` writes the stored number later.
    if (assetPath == _assetPath) return UpdateNumber();
    _assetPath = assetPath;
    LoadIcon(assetPath);
}

void NotifyIcon::LoadIcon(const std::string& assetPath) {
    _isAlive = true;
    ResourceManager::Instance()->Load(ResourceItem::For<SceneObject>(assetPath),
                                      {this, [this, assetPath] { Place(assetPath); }}, true);
}

void NotifyIcon::UpdateNumber() {
    const Ref<Engine::UiText> label = GetTextLabel();
    if (!label) return;
    label->GetSceneObject().SetActive(_showNumber);
    label->SetText(_showNumber ? _number : "");
}

Ref<Engine::UiText> NotifyIcon::GetTextLabel() {
    if (!Alive(_textLabel) && Alive(_goIcon))
        _textLabel = _goIcon->GetComponentInChildren<Engine::UiText>(SceneObject::Search::All);
    return Alive(_textLabel) ? _textLabel : nullptr;
}

void NotifyIcon::OnCreate() {
    _gameObjectPool = GameObjectPool::Instance();
}

void NotifyIcon::OnDestroy() {
    // Makes a `Place` that is still to come return at once, so that it takes no new object from
    // the pool.
    _isAlive = false;
    if (_gameObjectPool && _poolItem) _gameObjectPool->Store(std::exchange(_poolItem, nullptr));
    BaseMono::OnDestroy();
    _goIcon = nullptr;
}

void NotifyIcon::Place(const std::string& assetPath) {
    // A later request for another template has the last word, whichever load ends first.
    if (!_isAlive || assetPath != _assetPath) return;
    const Ref<SceneObject> iconTemplate = ResourceManager::Instance()->Get<SceneObject>(assetPath);
    if (!iconTemplate || !_gameObjectPool) return;

    if (_poolItem) {
        _gameObjectPool->Store(std::exchange(_poolItem, nullptr));
        // The old label may still be alive inside the pool, and `GetTextLabel` would go on
        // returning it instead of searching the new badge.
        _textLabel = nullptr;
    }
    _poolItem = _gameObjectPool->Create(assetPath, iconTemplate);
    _goIcon = _poolItem->GetGameObject();
    _goIcon->SetName("NotifyIcon");
    _goIcon->SetParent(&GetSceneObject());
    Transform& place = _goIcon->GetTransform();
    place.SetLocalScale(Vector3(1));
    // A rectangle from (-50, -20) to (50, 20) puts the badge at (50, 20).
    place.SetLocalPosition(Vector3(_rect.Max(), 0));
    UpdateNumber();
}

}  // namespace Tovarin::Qor::UI
