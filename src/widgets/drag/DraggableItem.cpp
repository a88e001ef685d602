/*
 * Carries a drag gesture from its begin to its end. OnBeginDrag() first ends a drag that is still
 * current; the first OnDrag() then decides whether the scroll view or the item takes the gesture,
 * and BeginDrag() puts the item's object, or a pooled copy, under the container of the drag layer.
 * OnEndDrag() lets it fly back, returns the copy or restores the parent. The current item,
 * isDragging and isBegin are static, so the items share them and a new gesture must clear what the
 * last one left.
 */
#include "widgets/drag/DraggableItem.h"

#include <cmath>
#include <utility>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/system/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/RayCaster.h"
#include "framework/notifications/Facade.h"
#include "framework/pools/GameObjectPool.h"
#include "ui/ViewMediator.h"
#include "widgets/RaiseEvent.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind, Engine::PointerEvent, Engine::UiRect;

const Registration<DraggableItem> DraggableItemRegistration;

constexpr std::pair<const char*, Ref<DraggableItem::DragEvent> DraggableItem::*> DragEvents[] = {
    {"onBeginDrag", &DraggableItem::onBeginDrag},
    {"onEndDrag", &DraggableItem::onEndDrag},
    {"onDrag", &DraggableItem::onDrag},
    {"onClick", &DraggableItem::onClick},
};

Vector3 WorldPositionOf(const SceneObject& object) {
    return object.GetTransform().GetPosition();
}

}  // namespace

std::span<const EnumEntry> EnumEntries(DraggableItem::StartCondition) {
    using enum DraggableItem::StartCondition;
    // Static, because the returned span only points at the table.
    static constexpr EnumEntry Entries[] = {{"Always", Always},     {"Horizontal", Horizontal},
                                            {"Vertical", Vertical}, {"Left", Left},
                                            {"Right", Right},       {"Up", Up},
                                            {"Down", Down},         {"Never", Never}};
    return Entries;
}

Ref<DraggableItem> DraggableItem::GetCurrentItem() {
    // The weak reference does not keep the item, and one that is still referenced but no longer
    // alive counts as none.
    const Ref<DraggableItem> item = _currentItem.lock();
    return Alive(item) ? item : nullptr;
}

// Horizontal and Vertical refuse only a movement that clearly follows the other axis, while the
// four directions demand at least `power` their own way. With a power of 1, (3, 5) is refused by
// Horizontal, as 5 exceeds both 1 and 3, but taken by Up. The shorter (0.5, 0.8) is taken by
// Horizontal and refused by Up, as 0.8 is below 1.
bool DraggableItem::TakesGesture(StartCondition condition, Vector2 movement, float power) {
    const float dx = movement.x, dy = movement.y, ax = std::abs(dx), ay = std::abs(dy);
    switch (condition) {
        case StartCondition::Horizontal: return !(ay > power && ay > ax);
        case StartCondition::Vertical: return !(ax > power && ax > ay);
        case StartCondition::Left: return !(dx > 0 || ax < power || ay > ax);
        case StartCondition::Right: return !(dx < 0 || ax < power || ay > ax);
        case StartCondition::Up: return !(dy < 0 || ay < power || ax > ay);
        case StartCondition::Down: return !(dy > 0 || ay < power || ax > ay);
        case StartCondition::Never: return false;
        default: return true;
    }
}

Ref<UiRect> DraggableItem::GetDragTransform() {
    if (!Alive(_uiContainer)) _uiContainer = ViewMediator::GetContainer(layer);
    // A living rectangle is reused; ReturnCopy() clears it, so with `clone` set the next drag
    // takes a new copy.
    if (Alive(_dragTransform)) return _dragTransform;

    if (Alive(_uiContainer))
        if (const auto caster = _uiContainer->GetComponent<Engine::RayCaster>()) caster->SetEnabled(false);

    // Once chosen, the item's own object stays the one to move back to, for every later drag as well.
    SceneObject& own = GetSceneObject();
    if (!Alive(objectToDrag)) {
        objectToDrag = Share(&own);
        _useOrignalPosition = true;
    } else if (objectToDrag.get() != &own) {
        _useOrignalPosition = false;
    }

    _dragTransform = clone ? TakeCopy() : Share(UiRect::Of(objectToDrag.get()));
    RestoreParent();
    // For a copy this records the container, where TakeCopy() has already put it; for the object
    // itself it records the parent to go back to.
    SaveParent();
    return _dragTransform;
}

Ref<UiRect> DraggableItem::TakeCopy() {
    // The id keeps the copies of different objects apart: an object "Card" with id 42 gives
    // "DraggableItem.Card.42".
    const std::string key = fmt::format("{}.{}.{}", Name, objectToDrag->GetName(), objectToDrag->GetId());
    _dragGameObjectPoolItem = GameObjectPool::Instance()->Create(key, objectToDrag);
    const Ref<SceneObject>& copy = _dragGameObjectPoolItem->GetGameObject();
    UiRect* const rect = UiRect::Of(copy.get());
    if (!rect) {
        // It cannot be dragged, and must not stay in the scene: each gesture would leave another.
        GameObjectPool::Instance()->Store(std::exchange(_dragGameObjectPoolItem, nullptr));
        return nullptr;
    }

    copy->SetParent(_uiContainer.get());
    rect->SetLocalScale(Vector3(1));
    rect->SetPosition(WorldPositionOf(*objectToDrag));
    rect->SetAnchorMin(_vtCenter);
    rect->SetAnchorMax(_vtCenter);
    // With the pivot in the middle, a position set on the copy places its centre.
    rect->SetPivot(_vtCenter);
    copy->SetActive(true);
    return Share(rect);
}

void DraggableItem::MoveTo(Vector3 targetPos, const Action& onComplete) {
    const Ref<UiRect> rect = GetDragTransform();
    if (!rect) return;
    _move = Engine::Tweens::Move(*rect, targetPos, moveDuration);
    _move->OnComplete({this, [this, onComplete] {
                           // The callback runs before the clean-up, while the moved object is
                           // still where the move left it.
                           onComplete();
                           if (clone) {
                               ReturnCopy();
                           } else {
                               RestoreParent();
                           }
                       }});
}

void DraggableItem::Back() {
    MoveTo(_orignalPosition);
}

bool DraggableItem::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::BeginDrag, EventKind::Drag, EventKind::EndDrag, EventKind::PointerClick});
}

void DraggableItem::OnBeginDrag(PointerEvent& eventData) {
    // Comes before the flags are set, because OnEndDrag() clears isBegin and isDragging for the
    // whole program.
    if (const Ref<DraggableItem> current = GetCurrentItem()) current->OnEndDrag(eventData);
    _currentItem.reset();
    dropped = _dragDetected = false;
    isBegin = true;
    // Who takes the gesture is not known yet, so the scroll view hears of its begin and end in
    // either case, but gets movements only when it takes them.
    if (Alive(_scrollRect)) _scrollRect->OnBeginDrag(eventData);
}

void DraggableItem::OnDrag(PointerEvent& eventData) {
    if (!_dragDetected) {
        // Decided once per gesture, on the first movement; later changes of direction do not alter
        // it.
        _dragScrollRect = !TakesGesture(startCondition, eventData.delta, startPower);
        _dragDetected = true;
        if (!_dragScrollRect) BeginDrag(eventData);
    }
    if (_dragScrollRect) {
        if (Alive(_scrollRect)) _scrollRect->OnDrag(eventData);
        return;
    }
    if (!Alive(_dragTransform)) return;
    const Vector3 offset = Engine::Input::GetTouches().empty() ? mouseOffset : touchOffset;
    _dragTransform->SetPosition(Vector3(eventData.position, 0) + offset);
    RaiseEvent(onDrag);
}

void DraggableItem::BeginDrag(const PointerEvent& eventData) {
    // Must come before GetDragTransform(): the completion of a move hands its copy back and clears
    // the rectangle, so one fetched earlier could be the one being returned.
    FinishMove();
    const Ref<UiRect> rect = GetDragTransform();
    if (!rect) return;
    SceneObject& moving = rect->GetSceneObject();
    if (moving.GetParent() != _uiContainer.get()) {
        // Right after a first use the parent is already saved and this changes nothing; it matters
        // when a reused rectangle leaves its parent again.
        SaveParent();
        moving.SetParent(_uiContainer.get());
    }
    moving.SetActive(true);
    // The way back leads to the item's own place if its object was chosen by default, and
    // otherwise to the point where the pointer was at the start.
    _orignalPosition = _useOrignalPosition ? WorldPositionOf(GetSceneObject()) : Vector3(eventData.position, 0);
    isDragging = true;
    _currentItem = Share(this);
    RaiseEvent(onBeginDrag);
    Facade::Instance()->SendNotification(Events::OnBeginDrag, data, Share(this));
}

void DraggableItem::OnEndDrag(PointerEvent& eventData) {
    if (Alive(_scrollRect)) _scrollRect->OnEndDrag(eventData);
    // A drop target ends the drag through this method too. If the gesture's own end follows,
    // isDragging is already false and nothing is announced twice. A gesture that the scroll view
    // took is passed over in the same way.
    if (isDragging && Alive(_dragTransform)) {
        if (!dropped && backOnCancel) {
            MoveTo(_orignalPosition);
        } else if (clone) {
            ReturnCopy();
        } else {
            RestoreParent();
        }
        // Sent at the release, when a flight back has only just begun.
        Facade::Instance()->SendNotification(Events::OnEndDrag, data, Share(this));
        RaiseEvent(onEndDrag);
    }
    _currentItem.reset();
    isDragging = isBegin = false;
}

void DraggableItem::OnPointerClick(PointerEvent&) {
    RaiseEvent(onClick);
}

void DraggableItem::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("objectToDrag", objectToDrag).Add("clone", clone);
    fields.Add("mouseOffset", mouseOffset).Add("touchOffset", touchOffset);
    fields.Add("backOnCancel", backOnCancel).Add("moveDuration", moveDuration);
    fields.Add("startCondition", startCondition).Add("startPower", startPower);
    for (const auto& [name, event] : DragEvents) {
        if (this->*event) fields.Add(name, *(this->*event));
    }
}

void DraggableItem::Start() {
    BaseMono::Start();
    _scrollRect = GetSceneObject().GetComponentInParents<Engine::ScrollView>();
}

void DraggableItem::OnDestroy() {
    if (_move) std::exchange(_move, nullptr)->Kill();
    // Needs the rectangle, the saved parent and the pool item, so it runs before they are cleared
    // below.
    ReturnCopy();
    // A drag whose item is gone is over.
    if (_currentItem.lock().get() == this) {
        _currentItem.reset();
        isDragging = isBegin = false;
    }
    _scrollRect = nullptr;
    data = nullptr;
    objectToDrag = _uiContainer = _orignalTransform = nullptr;
    _dragGameObjectPoolItem = nullptr;
    _dragTransform = nullptr;
    BaseMono::OnDestroy();
}

void DraggableItem::Release() {
    for (const auto& [name, event] : DragEvents) {
        if (this->*event) (this->*event)->RemoveAllListeners();
    }
    BaseMono::Release();
}

void DraggableItem::ReturnCopy() {
    // Done first, while _dragTransform still points at the copy; without a copy it is the only
    // step that takes effect.
    RestoreParent();
    if (!_dragGameObjectPoolItem) return;
    GameObjectPool::Instance()->Store(std::exchange(_dragGameObjectPoolItem, nullptr));
    _dragTransform = nullptr;
}

void DraggableItem::SaveParent() {
    // A parent already saved is kept, so that a second call in mid-drag cannot replace it with the
    // drag container.
    if (Alive(_orignalTransform) || !Alive(_dragTransform)) return;
    SceneObject* const parent = _dragTransform->GetSceneObject().GetParent();
    _orignalTransform = parent ? Share(parent) : nullptr;
}

void DraggableItem::RestoreParent() {
    if (!Alive(_dragTransform) || !Alive(_orignalTransform)) return;
    // Emptying the saved parent lets the next SaveParent() record a new one.
    _dragTransform->GetSceneObject().SetParent(std::exchange(_orignalTransform, nullptr).get());
}

void DraggableItem::FinishMove() {
    // The member is emptied before the move completes, so a move that its callback starts is not
    // lost.
    if (_move && !_move->IsKilled()) std::exchange(_move, nullptr)->Complete();
}

}  // namespace Tovarin::Qor::UI
