/*
 * Binds two script classes, a general player and the animation controller derived from it. Most
 * entries go straight to the engine's methods. Lambdas stand in where a script's arguments must
 * first be gathered into a layer, or where one script name covers several forms of a call.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/animation/controllers/AnimationController.h"

namespace Bindings {

// A script that constructs a `DirectorPlayer` gets an `AnimationController` on its object, seen
// through the base type. Scripts can set `time`, but only read `isPaused` and `duration`, which
// are bound without a setter.
BRASCA_UNIT(Engine_Experimental_Director_DirectorPlayerWrap) {
    using Player = DirectorPlayer;
    // The animation controller is the one kind of player there is.
    lua.Class<Player, Behaviour>("DirectorPlayer")
        .Constructor([](SceneObject& object) -> Ref<Player> { return AddTo<AnimationController>(object); },
                     Names("object"))
        .Method("Play", &Player::Play)
        .Method("Pause", &Player::Pause)
        .Method("Stop", &Player::Stop)
        .Method("Evaluate", &Player::Evaluate)
        .Property("isPaused", &Player::IsPaused)
        .Property("time", &Player::GetTime, &Player::SetTime)
        .Property("duration", &Player::GetDuration);
}

// `SetParameter`, `AddLayer` and `Play` are each bound more than once under one name, with
// parameter lists that differ in type or length. `Defaults` fills the last parameters:
// `Play("Run")` has progress 0 and fade 0, and `SetReach` without a weight uses 1.
BRASCA_UNIT(Engine_AnimationControllerWrap) {
    using Controller = AnimationController;
    // Naming `DirectorPlayer` as the base ties this class to the unit above, whose `Pause`, `Stop`
    // and `time` are not listed again here.
    lua.Class<Controller, DirectorPlayer>("AnimationController")
        .Constructor(AddTo<Controller>, Names("object"))
        .Method("HasParameter", &Controller::HasParameter, Names("name"))
        .Method("GetParameter", &Controller::GetParameter, Names("name"))
        .Method("SetParameter", &Controller::SetParameter, Names("name", "value"))
        .Method(
            "SetParameter", [](Controller& self, std::string_view name, bool flag) { self.SetParameter(name, flag); },
            Names("name", "flag"))
        .Method("SetTrigger", &Controller::SetTrigger, Names("name"))
        .Method("ResetTrigger", &Controller::ResetTrigger, Names("name"))
        .Method("HasState", &Controller::HasState, Names("name"))
        .Method(
            "AddLayer",
            [](Controller& self, std::string name, Ref<StateMachine> machine) {
                // Designated initializers leave the weight and the mask at the layer type's own
                // defaults. Name and machine arrive by value, so they can be moved on without
                // another copy.
                return self.AddLayer({.name = std::move(name), .stateMachine = std::move(machine)});
            },
            Names("name", "machine"))
        .Method(
            "AddLayer",
            [](Controller& self, std::string name, Ref<StateMachine> machine, float weight) {
                // The weight now comes from the script, while the mask still keeps its default.
                return self.AddLayer({.name = std::move(name), .stateMachine = std::move(machine), .weight = weight});
            },
            Names("name", "machine", "weight"))
        .Method(
            "AddLayer",
            [](Controller& self, std::string name, Ref<StateMachine> machine, float weight,
               std::vector<std::string> mask) {
                // Filled by position, unlike the two forms above, so it depends on the layer type
                // declaring name, state machine, weight and mask in this order.
                return self.AddLayer({std::move(name), std::move(machine), weight, std::move(mask)});
            },
            Names("name", "machine", "weight", "mask"))
        .Method("GetLayerIndex", &Controller::GetLayerIndex, Names("name"))
        .Method("GetLayerName", &Controller::GetLayerName, Names("index"))
        .Method("GetLayerWeight", &Controller::GetLayerWeight, Names("index"))
        .Method("SetLayerWeight", &Controller::SetLayerWeight, Names("index", "weight"))
        .Method("GetLayerStateName", &Controller::GetLayerStateName, Names("index"))
        .Method("SetReach", &Controller::SetReach, Names("path", "goal", "weight"), Defaults(1))
        .Method("ClearReach", &Controller::ClearReach, Names("path"))
        // Without a state, the player's: plays on.
        .Method("Play", [](Controller& self) { self.Play(); })
        .Method("Play", static_cast<void (Controller::*)(std::string_view, float, float)>(&Controller::Play),
                Names("state", "progress", "fade"), Defaults(0, 0))
        .Method("Rebind", &Controller::Rebind)
        .Method("Advance", &Controller::Advance, Names("seconds"))
        .Property("stateMachine", &Controller::GetStateMachine, &Controller::SetStateMachine)
        .Property("speed", &Controller::GetSpeed, &Controller::SetSpeed)
        .Property("stateName", &Controller::GetStateName)
        .Property("stateProgress", &Controller::GetStateProgress)
        .Property("isInTransition", &Controller::IsInTransition)
        .Property("layerCount", &Controller::GetLayerCount);
}

}  // namespace Bindings
