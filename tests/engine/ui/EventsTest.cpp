/*
 * Checks which object hears which event, and in what order, when pointers, keys and the wheel act
 * on overlapping graphics. Listen gives a graphic a trigger that writes its name and the event's
 * kind into one shared string, and Heard hands that string over, so a single comparison covers
 * both receivers and order. The last test loads a template instead, to check listeners stored as
 * data.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/scene/MethodList.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/LogCapture.h"
#include "support/UiStage.h"

namespace Engine {
namespace {

using namespace testing;
using enum EventKind;
using Testing::Frames;
using Testing::Hands;

class Events : public Test, public Testing::UiStage {
protected:
    Events() { root->AddComponent<RayCaster>(); }

    /// A graphic that notes these kinds under its name.
    Ref<EventTrigger> Listen(const std::string& name, Rect place, std::initializer_list<EventKind> kinds,
                             const Ref<Component>& parent = nullptr) {
        auto trigger = Add<Graphic>(place, parent)->GetSceneObject().AddComponent<EventTrigger>();
        for (const EventKind kind : kinds)
            trigger->Add(kind, [=, this](const auto&) { heard += name + "." + EnumName(kind) + " "; });
        return trigger;
    }

    // Empties the record as it returns it, so each check sees only what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Events, ATapReachesTheNearestReceiverAndHoversAllAboveIt) {
    const auto panel = Listen("panel", {0, 0, 300, 300}, {PointerEnter, PointerExit, PointerClick});
    const auto item = Listen("item", {0, 0, 100, 100}, {PointerDown, PointerUp, PointerClick}, panel);
    Add<Graphic>({0, 0, 50, 50}, item);
    Hands::Tap({20, 20});
    Frames::Step(2);
    // The bare graphic on top listens to nothing, so the press climbs to the item. The item takes
    // the click and the panel hears none of it, but hovering reaches the panel too.
    EXPECT_EQ(Heard(), "panel.PointerEnter item.PointerDown item.PointerUp item.PointerClick panel.PointerExit ");

    Hands::Touch({20, 20});
    // Released over the panel but outside the item: the item still gets its release, yet no click.
    Hands::Lift({200, 200});
    EXPECT_EQ(Heard(), "panel.PointerEnter item.PointerDown item.PointerUp panel.PointerExit ");

    Hands::MoveMouse({20, 20});
    // Going from the item to its panel doesn't leave the panel, so no exit is raised until the
    // move to x 400.
    Hands::MoveMouse({200, 200});
    EXPECT_EQ(Heard(), "panel.PointerEnter ");
    Hands::MoveMouse({400, 200});
    EXPECT_EQ(Heard(), "panel.PointerExit ");
}

TEST_F(Events, ADragBeginsPastTheThresholdEndsThePressAndDrops) {
    const auto list = Listen("list", {0, 0, 100, 100}, {BeginDrag, Drag, EndDrag});
    Listen("row", {0, 0, 100, 50}, {PointerUp, PointerClick}, list);
    Listen("bin", {200, 0, 100, 100}, {Drop});
    // Five units stay under the threshold and remain a click. The 20 further down pass it, which
    // takes the press from the row without a click and gives the drag to the list, its nearest
    // parent that listens.
    Hands::Drag({20, 20}, {25, 20});
    Hands::Lift({25, 20});
    EXPECT_EQ(Heard(), "row.PointerUp row.PointerClick ");

    Hands::Drag({20, 20}, {40, 20}, 1);
    EXPECT_EQ(Heard(), "row.PointerUp list.BeginDrag list.Drag ");
    // The object under the finger hears the drop before the dragged one hears the end, so a drag's
    // source can clean up last.
    Hands::Lift({250, 20});
    EXPECT_EQ(Heard(), "list.Drag bin.Drop list.EndDrag ");
}

TEST_F(Events, EachFingerHasItsOwnPress) {
    Listen("a", {0, 0, 100, 100}, {PointerClick});
    Listen("b", {100, 0, 100, 100}, {PointerClick});
    Hands::Touch({50, 50}, 1);
    Hands::Touch({150, 50}, 2);
    // Lifted in the opposite order to the touches, so the clicks come out as b, then a, if presses
    // are kept by finger.
    Hands::Lift({150, 50}, 2);
    Hands::Lift({50, 50}, 1);
    EXPECT_EQ(Heard(), "b.PointerClick a.PointerClick ");
}

TEST_F(Events, ACanvasWithoutAnEnabledRayCasterLetsPointersThrough) {
    const auto below = Add<Graphic>({0, 0, 100, 100});
    const auto layer = Add<RayCaster>({0, 0, 100, 100});
    const auto above = Add<Graphic>({0, 0, 100, 100}, layer);
    EXPECT_EQ(RayCaster::Cast({50, 50}).get(), &above->GetSceneObject());
    // The layer's graphic stays visible and on top, but without its caster the ray goes on to the
    // one below.
    layer->SetEnabled(false);
    EXPECT_EQ(RayCaster::Cast({50, 50}).get(), &below->GetSceneObject());
    EXPECT_FALSE(RayCaster::Cast({150, 50}));
}

TEST_F(Events, AListenerMayThrowOrDestroyItsObjectMidGesture) {
    const auto item = Listen("item", {0, 0, 100, 100}, {PointerUp, Drag, EndDrag, PointerExit});
    // The error must be logged and the gesture go on, or the drag that destroys the item would not
    // begin. After that, the item must hear nothing more.
    item->Add(PointerDown, [](const auto&) { throw Error("foul"); });
    item->Add(BeginDrag, [item](const auto&) { item->GetSceneObject().DestroyNow(); });
    const Testing::LogCapture log;
    Hands::Drag({20, 20}, {80, 20});
    Hands::Lift({80, 20});
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(log.Errors(), ElementsAre("foul"));
}

TEST_F(Events, KeysAndTheWheelReachTheirReceivers) {
    const auto first = Listen("a", {0, 0, 100, 100}, {Select, Deselect, Navigate, Submit, Cancel, Scroll});
    EventSystem::Select(Share(&first->GetSceneObject()));
    for (const KeyCode key : {KeyCode::Left, KeyCode::KeypadEnter, KeyCode::Escape}) Hands::Press(key);
    // Keys go to the selected object, but the wheel goes to what is under the mouse, so it has to
    // be moved there first.
    Hands::MoveMouse({50, 50});
    Hands::Do(WheelTurned{{0, 1}});
    Hands::Click({500, 500});
    EXPECT_EQ(Heard(), "a.Select a.Navigate a.Submit a.Cancel a.Scroll a.Deselect ");
}

TEST_F(Events, ASelectionMadeWhileDeselectingWins) {
    const auto objectOf = [&](const char* name) {
        return Share(&Listen(name, {}, {Select, Deselect})->GetSceneObject());
    };
    const auto a = objectOf("a"), b = objectOf("b"), c = objectOf("c");
    // Runs in the middle of selecting b. The choice of c must stand, and b must hear neither a
    // Select nor a Deselect.
    a->GetComponent<EventTrigger>()->Add(Deselect, [&](const auto&) { EventSystem::Select(c); });
    EventSystem::Select(a);
    EventSystem::Select(b);
    EXPECT_EQ(Heard(), "a.Select a.Deselect c.Select ");
    EXPECT_EQ(EventSystem::GetSelected(), c);
}

class Jukebox final : public Behaviour {
public:
    // Stored listeners name their method as text, so a method can be called from a template only
    // if it is listed here.
    void ListMethods(MethodList& methods) override { methods.Add("Play", this, &Jukebox::Play); }
    void Play(const std::string& sound) { played.push_back(sound); }

    std::vector<std::string> played;
};

// Makes the type known by name before any test runs, so that the template below can ask for a
// "Jukebox".
const Registration<Jukebox> JukeboxRegistration;

TEST_F(Events, StoredListenersCallTheCopyComeFirstAndStay) {
    const auto bundle = Testing::OpenBundle("ui", {{"Ok.template.json", R"({"components": {
        "Graphic": {}, "Jukebox": {},
        "Button": {"onClick": {"listeners": [{"target": ".", "method": "Play", "text": "click"}]}},
        "EventTrigger": {"entries": [{"kind": "PointerDown", "listeners": [{"target": ".", "method": "Lost"}]}]}}})"}});
    // The target "." must mean the copy's own object: the sounds are read from the copy's
    // component.
    const auto object = bundle->Load<SceneObject>("Ok")->Copy(root.get());
    const auto jukebox = object->GetComponent<Jukebox>();
    const auto onClick = object->GetComponent<Button>()->onClick;
    onClick->AddListener([&] { jukebox->Play("added"); });

    const Testing::LogCapture log;
    Hands::Tap(*object);
    // Drops the listener added in code but leaves the stored one, so the second raise plays
    // "click" alone.
    onClick->RemoveAllListeners();
    onClick->Raise();
    EXPECT_THAT(jukebox->played, ElementsAre("click", "added", "click"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no method \"Lost\"")));
}

}  // namespace
}  // namespace Engine
