/*
 * Plays pointer gestures on a small stage and checks how draggable items, drop targets and a
 * scrolling list share them. The fixture puts pointer events and drag notifications into one
 * string, so a test can check their order across both channels. A drag shows a copy on a layer of
 * its own, which goes back to a pool after a drop or after flying home. The state of the current
 * drag is static on DraggableItem, so one drag at a time is what the tests look for, along with
 * its being cleared at the end. The last test checks the choice between item and list on its own,
 * without a stage.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/notifications/Facade.h"
#include "framework/notifications/Mediator.h"
#include "framework/pools/GameObjectPool.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/UiStage.h"
#include "ui/ViewMediator.h"
#include "widgets/EventUtils.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind, Engine::UiImage, Engine::UiRect;
using Testing::Frames, Testing::Hands, Testing::Near;
using Condition = DraggableItem::StartCondition;

// The names of the copies begin with this, which lets a test search the scene for one that was
// left behind.
constexpr std::string_view Name = "draggableitem";

/// Hears what drag and drop tells the screens, as a panel's mediator would.
class DragListener final : public Mediator {
public:
    DragListener() : Mediator("DragListener") {}

    std::vector<std::string> ListNotifications() override {
        return {DraggableItem::Events::OnBeginDrag, DraggableItem::Events::OnEndDrag, DroppableItem::Events::OnDrop};
    }

    // Adds, for example, "OnDrop(striker@pitch) ": the name in the dragged record, then the object
    // that the notification came from. The closing space lets entries follow one another.
    void HandleNotification(const Ref<INotification>& note) override {
        const auto record = note->GetBody().As<Data>();
        const auto target = note->GetTarget().As<Component>();
        *story += note->GetName() + "(" + (record ? record->GetString("name") : "none") + "@" +
                  (target ? target->GetName() : "none") + ") ";
    }

    // Shared with the fixture, whose pointer listeners write to the same string.
    std::shared_ptr<std::string> story = std::make_shared<std::string>();
};

/// A vertical list on the left, with two players in it, and a pitch on the right to drop them on.
struct DragAndDrop : testing::Test, Testing::UiStage {
    // The members below are already built when this runs, so the body only has to wire them up.
    // The horizontal condition leaves vertical gestures to the list, which scrolls that way alone.
    DragAndDrop() {
        root->AddComponent<Engine::RayCaster>();
        scroll->isHorizontal = false;
        scroll->content = content;
        Facade::Instance()->RegisterMediator(listener);
        // The first entry spells out its type so that the braces after it can be read as the same
        // pair.
        for (const auto& [item, name] : {std::pair(striker, "striker"), {keeper, "keeper"}}) {
            item->GetSceneObject().SetName(name);
            item->data = Data::Of({{"name", name}});
            item->startCondition = Condition::Horizontal;
            EventUtils::AddListener(item, EventKind::BeginDrag, Noting(std::string(name) + ".begin"));
            EventUtils::AddListener(item, EventKind::EndDrag, Noting(std::string(name) + ".end"));
            EventUtils::AddListener(item, EventKind::PointerClick, Noting(std::string(name) + ".click"));
        }
        pitch->GetSceneObject().SetName("pitch");
        for (const auto& [kind, word] :
             {std::pair(EventKind::Drop, "drop"), {EventKind::PointerEnter, "enter"}, {EventKind::PointerExit, "exit"}})
            EventUtils::AddListener(pitch, kind, Noting(word));
        Frames::Step();
    }

    // The facade is shared by the whole program, so a mediator left in it would go on listening
    // during later tests.
    ~DragAndDrop() override { Facade::Instance()->RemoveMediator(listener->GetMediatorName()); }

    Action Noting(const std::string& word) {
        return [this, word] { *story += word + " "; };
    }

    // Can be const although it empties the string, because the constness is that of the pointer
    // and not of the text behind it.
    std::string Story() const { return std::exchange(*story, {}); }

    static Vector2 CenterOf(const Ref<DraggableItem>& item) { return Hands::CenterOf(item->GetSceneObject()); }
    static Vector2 ScreenCenterOf(const UiRect& rect) { return rect.GetScreenBounds().Center(); }
    // A parked copy is recognised by its parent alone: it hangs under the pool's container.
    static bool IsParked(const UiRect& rect) {
        return rect.GetSceneObject().IsWithin(GameObjectPool::Instance()->GetContainer());
    }
    static bool IsOnDragLayer(const UiRect& rect) {
        return rect.GetSceneObject().IsWithin(*ViewMediator::GetContainer(DraggableItem::layer));
    }

    /// Moves the finger there from `from` and keeps it down; the drag layer's copy is handed back.
    static Ref<UiRect> DragTo(Vector2 from, Vector2 to, const Ref<DraggableItem>& item) {
        Hands::Drag(from, to);
        // Null means that the gesture started no drag, so a test should check the result before it
        // uses the copy.
        return DraggableItem::isDragging ? item->GetDragTransform() : nullptr;
    }

    /// An image with a `T`, so that the pointer hits it.
    template <class T>
    Ref<T> AddPlate(const Engine::Rect& place, const Ref<Component>& parent = nullptr) const {
        return Add<UiImage>(place, parent)->GetSceneObject().template AddComponent<T>();
    }

    Vector2 Pitch() const { return Hands::CenterOf(pitch->GetSceneObject()); }

    // The order of these members matters, since a later one takes an earlier one as its parent.
    // The content reaches from -600 to 600 behind a view of 0 to 600, which leaves room to scroll.
    // The striker, at 900 inside it, shows at 300, and the keeper, at 700, shows at 100.
    const Ref<Engine::ScrollView> scroll = Add<Engine::ScrollView>({0, 0, 400, 600});
    const Ref<UiRect> content = Add<UiRect>({0, -600, 400, 1200}, scroll);
    const Ref<DraggableItem> striker = AddPlate<DraggableItem>({100, 900, 100, 100}, content);
    const Ref<DraggableItem> keeper = AddPlate<DraggableItem>({100, 700, 100, 100}, content);
    const Ref<DroppableItem> pitch = AddPlate<DroppableItem>({500, 200, 200, 200});
    const Ref<DragListener> listener = Make<DragListener>();
    // Copies the listener's pointer, so the listener has to be declared first.
    const std::shared_ptr<std::string> story = listener->story;
};

TEST_F(DragAndDrop, AnUpwardGestureOnAnItemScrollsTheListAndDragsNothing) {
    const Vector2 before = content->GetAnchoredPosition(), from = CenterOf(striker);
    // A movement of (4, 100) is mostly vertical, so the striker's condition turns it down. The
    // list follows with the 100 and ignores the 4, carrying the striker along.
    Hands::Drag(from, from + Vector2(4, 100));
    EXPECT_FALSE(DraggableItem::isDragging);
    // Set while the finger is down on an item, whether or not a drag came of it; lifting the
    // finger clears it.
    EXPECT_TRUE(DraggableItem::isBegin);
    EXPECT_THAT(content->GetAnchoredPosition() - before, Near(Vector2(0, 100)));
    EXPECT_THAT(CenterOf(striker), Near(from + Vector2(0, 100)));
    Hands::Lift(from + Vector2(4, 100));
    EXPECT_FALSE(DraggableItem::isBegin);
    EXPECT_EQ(Story(), "");
}

TEST_F(DragAndDrop, AnItemDroppedOnATargetTellsBothAndItsCopyGoesStraightBack) {
    Hands::MoveMouse(Pitch());
    Hands::MoveMouse({790, 590});
    EXPECT_EQ(Story(), "") << "a target hears the pointer only while something is dragged";

    // Kept to show that a drag taken by the item leaves the list where it was.
    const Vector2 before = content->GetAnchoredPosition(), drop = Pitch();
    const Ref<UiRect> copy = DragTo(CenterOf(striker), drop, striker);
    ASSERT_TRUE(copy);
    // The object's id is part of the name, which keeps the copies of two items with the same name
    // apart.
    EXPECT_EQ(copy->GetName(), fmt::format("draggableitem.striker.{}", striker->GetSceneObject().GetId()));
    EXPECT_TRUE(IsOnDragLayer(*copy));
    EXPECT_THAT(ScreenCenterOf(*copy), Near(drop));
    EXPECT_EQ(DraggableItem::GetCurrentItem(), striker);
    // At the start the item's own listeners come before the notification, and the target hears the
    // pointer after both.
    EXPECT_EQ(Story(), "striker.begin OnBeginDrag(striker@striker) enter ");

    Hands::Lift(drop);
    // At the end the notifications go first, and the drop is told before the end of the drag.
    EXPECT_EQ(Story(), "OnDrop(striker@pitch) drop OnEndDrag(striker@striker) striker.end ");
    // No frame has run since the finger was lifted, so a dropped copy is parked within the release
    // itself.
    EXPECT_TRUE(IsParked(*copy));
    EXPECT_FALSE(DraggableItem::isDragging || DraggableItem::GetCurrentItem() || DraggableItem::isBegin);
    EXPECT_EQ(content->GetAnchoredPosition(), before);
    EXPECT_TRUE(striker->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(DragAndDrop, AnItemReleasedElsewhereFliesBackEveryTimeAndEndsAtOnce) {
    const Vector2 home = CenterOf(striker);
    // The second grip is off the item's centre, yet the copy must still end centred on the item.
    // The second round also shows that a drag works again after a flight back.
    for (const Vector2& grip : {home, home + Vector2(-30, -30)}) {
        const Ref<UiRect> copy = DragTo(grip, {700, 550}, striker);
        ASSERT_TRUE(copy);
        Hands::Lift({700, 550});
        // The drag is over for its listeners at the release; the flight that follows is only for
        // show.
        EXPECT_EQ(Story(), "striker.begin OnBeginDrag(striker@striker) OnEndDrag(striker@striker) striker.end ");
        EXPECT_FALSE(DraggableItem::isDragging);

        Frames::RunFor(striker->moveDuration / 2);
        EXPECT_TRUE(IsOnDragLayer(*copy)) << "still flying";
        EXPECT_GT(glm::distance(ScreenCenterOf(*copy), home), 10);
        // One frame more than the duration, so that the frame which completes the move is surely
        // included.
        Frames::RunFor(striker->moveDuration / 2 + Frames::Length);
        EXPECT_TRUE(IsParked(*copy));
        // The parked copy keeps its last place, which is why it can still be measured here.
        EXPECT_THAT(ScreenCenterOf(*copy), Near(home, 0.01f));
    }
}

TEST_F(DragAndDrop, ADragThatBeginsWhileTheCopyFliesBackKeepsIt) {
    DragTo(CenterOf(striker), {700, 550}, striker);
    Hands::Lift({700, 550});
    // A third of the way back, so the second drag starts while the first move is still running.
    Frames::RunFor(striker->moveDuration / 3);

    const Ref<UiRect> copy = DragTo(CenterOf(striker), Pitch(), striker);
    ASSERT_TRUE(copy);
    // Long enough for the first move to have ended, had it gone on. If it still parked the copy at
    // its end, the drag would lose it here.
    Frames::RunFor(striker->moveDuration * 2);
    EXPECT_TRUE(IsOnDragLayer(*copy)) << "the move back is over, and took nothing away";
    Hands::Lift(Pitch());
    EXPECT_TRUE(IsParked(*copy));
    EXPECT_EQ(Story(),
              "striker.begin OnBeginDrag(striker@striker) OnEndDrag(striker@striker) striker.end "
              "striker.begin OnBeginDrag(striker@striker) enter OnDrop(striker@pitch) drop "
              "OnEndDrag(striker@striker) striker.end ");
}

TEST_F(DragAndDrop, AnItemThatIsItsOwnObjectStaysWhereItIsDroppedUnderItsParent) {
    // Without a clone the item itself travels to the drag layer, and without the return it stays
    // where it is let go. The point (650, 500) lies above the pitch, so no drop is told.
    keeper->clone = keeper->backOnCancel = false;
    const Vector2 from = CenterOf(keeper), to{650, 500};
    EXPECT_EQ(&DragTo(from, to, keeper)->GetSceneObject(), &keeper->GetSceneObject());
    EXPECT_TRUE(IsOnDragLayer(*UiRect::Of(&keeper->GetSceneObject())));
    Hands::Lift(to);
    // The item is handed back to its old parent with its place on the screen kept.
    EXPECT_EQ(keeper->GetSceneObject().GetParent(), &content->GetSceneObject());
    EXPECT_THAT(CenterOf(keeper), Near(to, 0.01f));
    EXPECT_EQ(Story(), "keeper.begin OnBeginDrag(keeper@keeper) OnEndDrag(keeper@keeper) keeper.end ");
}

TEST_F(DragAndDrop, ASecondFingerOnAnotherItemEndsTheFirstDragBeforeItsOwnBegins) {
    DragTo(CenterOf(striker), {700, 550}, striker);
    const Vector2 from = CenterOf(keeper);
    // Finger 1 presses at step 0 and then moves right by 20, 40 and 60, a movement the keeper's
    // condition accepts. The first finger is never lifted.
    for (int step = 0; step <= 3; ++step) Hands::Touch(from + Vector2(20 * step, 0), 1);
    EXPECT_EQ(DraggableItem::GetCurrentItem(), keeper);
    // The end of the striker's drag must be told before the keeper's begins, so that a listener
    // never sees two drags at once.
    EXPECT_EQ(Story(),
              "striker.begin OnBeginDrag(striker@striker) OnEndDrag(striker@striker) striker.end "
              "keeper.begin OnBeginDrag(keeper@keeper) ");
}

TEST_F(DragAndDrop, ADragEndsWithItsItemSoThatATargetTakesNothingFromIt) {
    const Ref<UiRect> copy = DragTo(CenterOf(striker), Pitch(), striker);
    striker->GetSceneObject().Destroy();
    Frames::Step();
    EXPECT_FALSE(DraggableItem::isDragging || DraggableItem::GetCurrentItem() || DraggableItem::isBegin);
    EXPECT_TRUE(IsParked(*copy));
    // Throws away what was told so far, so that the last check is about the release alone.
    Story();
    Hands::Lift(Pitch());
    EXPECT_EQ(Story(), "");
}

TEST_F(DragAndDrop, AnObjectWithoutARectangleIsNeverDraggedNorLeftBehind) {
    striker->objectToDrag = SceneObject::Create("plain");
    // Two rounds, because a refused drag must leave nothing that changes how the next gesture is
    // treated.
    for (int gesture = 0; gesture < 2; ++gesture) {
        EXPECT_FALSE(DragTo(CenterOf(striker), Pitch(), striker));
        EXPECT_TRUE(DraggableItem::isBegin);
        Hands::Lift(Pitch());
    }
    EXPECT_EQ(Story(), "");
    // Looks through the scene by name, since a copy made before the refusal would not be returned
    // by DragTo.
    EXPECT_THAT(SceneObject::FindAll([](const SceneObject& object) { return object.GetName().starts_with(Name); }),
                testing::IsEmpty());
}

TEST_F(DragAndDrop, ATapClicksAndAConditionOfNeverLeavesEveryGestureToTheList) {
    striker->startCondition = Condition::Never;
    Hands::Tap(CenterOf(striker));
    DragTo(CenterOf(striker), Pitch(), striker);
    Hands::Lift(Pitch());
    // The click comes from the tap. The long horizontal drag adds nothing, though the usual
    // condition would have taken it.
    EXPECT_EQ(Story(), "striker.click ");

    // Listeners are removed by kind: clearing PointerDown leaves the click listener that the
    // fixture added.
    EventUtils::RemoveAllListeners(striker, EventKind::PointerDown);
    EXPECT_EQ(striker->onClick->GetListenerCount(), 1u);
    // The click helpers are for what a person presses, which a dragged item is not.
    EventUtils::RemoveClick(striker);
    EXPECT_EQ(striker->onClick->GetListenerCount(), 1u);
    // The helper adds nothing to a draggable item, so the count stays at 1.
    EventUtils::AddClick(striker, Noting("helper"));
    EXPECT_EQ(striker->onClick->GetListenerCount(), 1u);
    // Naming the kind does reach the item's clicks, unlike the helper above.
    EventUtils::RemoveAllListeners(striker, EventKind::PointerClick);
    EXPECT_EQ(striker->onClick->GetListenerCount(), 0u);
}

TEST(DraggableItem, TakesAGestureByItsFirstMovementWithTiesToTheItem) {
    struct Case {
        Condition condition;
        Vector2 movement;
        bool isTaken;
    };
    // Equal parts go to the item: (3, 3) is taken as Horizontal and also as Right. Left needs the
    // right sign, enough movement and the larger part: (-4, 1) passes, while (4, 1), (-0.5, 0) and
    // (-2, 3) do not. A value outside the enum is taken even without movement, as Always is.
    for (const auto& [condition, movement, isTaken] : {
             Case{Condition::Horizontal, {2, 5}, false},
             {Condition::Horizontal, {5, 2}, true},
             {Condition::Horizontal, {3, 3}, true},
             {Condition::Horizontal, {0, 1}, true},
             {Condition::Vertical, {5, -2}, false},
             {Condition::Vertical, {-2, -5}, true},
             {Condition::Left, {-4, 1}, true},
             {Condition::Left, {4, 1}, false},
             {Condition::Left, {-0.5f, 0}, false},
             {Condition::Left, {-2, 3}, false},
             {Condition::Right, {3, 3}, true},
             {Condition::Right, {-3, 0}, false},
             {Condition::Up, {1, 2}, true},
             {Condition::Up, {0, -2}, false},
             {Condition::Down, {0, -1}, true},
             {Condition::Down, {2, -1}, false},
             {Condition::Never, {9, 0}, false},
             {Condition::Always, {0, 0}, true},
             {static_cast<Condition>(42), {0, 0}, true},
         }) {
        EXPECT_EQ(DraggableItem::TakesGesture(condition, movement, 1), isTaken)
            << static_cast<int>(condition) << " " << movement.x << "," << movement.y;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
