#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/animation/controllers/AnimationController.h"

namespace Bindings {

BRASCA_UNIT(Engine_Experimental_Director_DirectorPlayerWrap) {
    using Player = DirectorPlayer;
    // The animation controller is the one kind of player there is.
    lua.Class<Player, Behaviour>("DirectorPlayer")
        .Constructor([](SceneObject& object) -> Ref<Player> { return AddTo<AnimationController>(object); })
        .Method("Play", &Player::Play)
        .Method("Pause", &Player::Pause)
        .Method("Stop", &Player::Stop)
        .Method("Evaluate", &Player::Evaluate)
        .Property("isPaused", &Player::IsPaused)
        .Property("time", &Player::GetTime, &Player::SetTime)
        .Property("duration", &Player::GetDuration);
}

BRASCA_UNIT(Engine_AnimationControllerWrap) {
    using Controller = AnimationController;
    lua.Class<Controller, DirectorPlayer>("AnimationController")
        .Constructor(AddTo<Controller>)
        .Method("HasParameter", &Controller::HasParameter)
        .Method("GetParameter", &Controller::GetParameter)
        .Method("SetParameter", &Controller::SetParameter)
        .Method("SetParameter",
                [](Controller& self, std::string_view name, bool flag) { self.SetParameter(name, flag); })
        .Method("SetTrigger", &Controller::SetTrigger)
        .Method("ResetTrigger", &Controller::ResetTrigger)
        .Method("HasState", &Controller::HasState)
        .Method("AddLayer",
                [](Controller& self, std::string name, Ref<StateMachine> machine) {
                    return self.AddLayer({.name = std::move(name), .stateMachine = std::move(machine)});
                })
        .Method(
            "AddLayer",
            [](Controller& self, std::string name, Ref<StateMachine> machine, float weight) {
                return self.AddLayer({.name = std::move(name), .stateMachine = std::move(machine), .weight = weight});
            })
        .Method("AddLayer",
                [](Controller& self, std::string name, Ref<StateMachine> machine, float weight,
                   std::vector<std::string> mask) {
                    return self.AddLayer({std::move(name), std::move(machine), weight, std::move(mask)});
                })
        .Method("GetLayerIndex", &Controller::GetLayerIndex)
        .Method("GetLayerName", &Controller::GetLayerName)
        .Method("GetLayerWeight", &Controller::GetLayerWeight)
        .Method("SetLayerWeight", &Controller::SetLayerWeight)
        .Method("GetLayerStateName", &Controller::GetLayerStateName)
        .Method("SetReach", &Controller::SetReach, Defaults(1))
        .Method("ClearReach", &Controller::ClearReach)
        // Without a state, the player's: plays on.
        .Method("Play", [](Controller& self) { self.Play(); })
        .Method("Play", static_cast<void (Controller::*)(std::string_view, float, float)>(&Controller::Play),
                Defaults(0, 0))
        .Method("Rebind", &Controller::Rebind)
        .Method("Advance", &Controller::Advance)
        .Property("stateMachine", &Controller::GetStateMachine, &Controller::SetStateMachine)
        .Property("speed", &Controller::GetSpeed, &Controller::SetSpeed)
        .Property("stateName", &Controller::GetStateName)
        .Property("stateProgress", &Controller::GetStateProgress)
        .Property("isInTransition", &Controller::IsInTransition)
        .Property("layerCount", &Controller::GetLayerCount);
}

}  // namespace Bindings
