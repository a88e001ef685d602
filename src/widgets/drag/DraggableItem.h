#pragma once

#include "engine/ui/events/EngineEvent.h"
#include "engine/ui/events/IEventReceiver.h"
#include "framework/data/Data.h"
#include "framework/events/BaseMono.h"
#include "framework/pools/GameObjectPoolItem.h"

namespace Engine {
class ScrollView;
class Tween;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor::UI {

/// Lets the player drag a UI item onto a `DroppableItem`. The object that moves, by default a pooled copy of the item,
/// follows the pointer on the drag layer and flies back when it is released elsewhere. Inside a scroll view, the first
/// movement of each gesture decides whether the item or the scroll view takes it.
///
/// Begin, end and drop are raised as the item's events and sent as notifications with its `data`. One drag runs at a
/// time, for the whole program. An object carries at most one.
class DraggableItem : public BaseMono, public virtual Engine::IEventReceiver {
public:
    class DragEvent final : public Engine::EngineEvent<> {};

    /// Which first movement of a gesture makes it a drag of the item; in any other case the scroll view takes it.
    enum class StartCondition { Always, Horizontal, Vertical, Left, Right, Up, Down, Never };

    /// The notifications, whose body is the item's `data` and whose target is the item.
    struct Events {
        static constexpr char OnBeginDrag[] = "OnBeginDrag";
        static constexpr char OnEndDrag[] = "OnEndDrag";
    };

    /// The start of every pool key of a copy.
    static constexpr char Name[] = "DraggableItem";

    /// The view layer whose container hosts what is dragged.
    static inline int layer = 9;
    static inline bool isDragging = false;

    /// From the start of a gesture on an item to its end; for scripts.
    static inline bool isBegin = false;

    /// The item whose drag is in progress; null when there is none.
    static Ref<DraggableItem> GetCurrentItem();

    /// Whether an item takes a gesture whose first movement, in screen pixels with y upwards, is `movement`. `power`
    /// is the least movement along the condition's axis. Ties go to the item.
    static bool TakesGesture(StartCondition condition, Vector2 movement, float power);

    /// The rectangle that moves: the copy's or `objectToDrag`'s, taken on first use. Null when the object has none.
    Ref<Engine::UiRect> GetDragTransform();

    /// Moves the rectangle that moves to a world position over `moveDuration`, and then calls `onComplete`.
    void MoveTo(Vector3 targetPos, const Action& onComplete = {});

    /// Where the last drag began.
    void Back();

    bool Takes(Engine::EventKind kind) const override;
    void OnBeginDrag(Engine::PointerEvent& eventData) override;
    void OnDrag(Engine::PointerEvent& eventData) override;
    void OnEndDrag(Engine::PointerEvent& eventData) override;
    void OnPointerClick(Engine::PointerEvent& eventData) override;

    void ListFields(FieldList& fields) override;

    /// The record the item stands for.
    Ref<Data> data;

    /// Null means the item's own object, chosen at first use.
    Ref<SceneObject> objectToDrag;

    /// Drag a pooled copy of `objectToDrag` instead of the object itself.
    bool clone = true;

    /// Added to the pointer's position, in pixels, while no finger is down, and while one is.
    Vector3 mouseOffset;
    Vector3 touchOffset;

    /// A drag that ends without a drop moves back.
    bool backOnCancel = true;

    /// Seconds of the move back; meant to lie between 0.1 and 1.
    float moveDuration = 0.3f;
    StartCondition startCondition = StartCondition::Always;

    /// Pixels; meant to lie between 1 and 10.
    float startPower = 1;

    /// Set by a drop target while it takes the drop; cleared when a gesture begins.
    bool dropped = false;

    Ref<DragEvent> onBeginDrag = Make<DragEvent>();
    Ref<DragEvent> onEndDrag = Make<DragEvent>();
    Ref<DragEvent> onDrag = Make<DragEvent>();
    Ref<DragEvent> onClick = Make<DragEvent>();

protected:
    void Start() override;
    void OnDestroy() override;
    void Release() override;

private:
    static inline Weak<DraggableItem> _currentItem;
    static constexpr Vector2 _vtCenter{0.5f, 0.5f};

    Ref<Engine::UiRect> TakeCopy();
    void BeginDrag(const Engine::PointerEvent& eventData);
    void ReturnCopy();
    void SaveParent();
    void RestoreParent();

    /// An earlier move that is still under way ends now, so that it cannot take the rectangle away from a new drag.
    void FinishMove();

    Ref<SceneObject> _uiContainer;
    Ref<GameObjectPoolItem> _dragGameObjectPoolItem;
    Ref<Engine::UiRect> _dragTransform;
    Ref<SceneObject> _orignalTransform;
    Vector3 _orignalPosition;
    Ref<Engine::ScrollView> _scrollRect;
    Ref<Engine::Tween> _move;
    bool _dragDetected = false;
    bool _dragScrollRect = false;
    bool _useOrignalPosition = false;
};

std::span<const EnumEntry> EnumEntries(DraggableItem::StartCondition);

}  // namespace Tovarin::Qor::UI
