/*
 * Registers the ball, goal and player controllers and ties each to the component it requires;
 * their per-frame work is inherited from `AiController`.
 */
#include "highlights/ai/BallAiController.h"
#include "highlights/ai/GoalAiController.h"
#include "highlights/ai/PlayerAiController.h"
#include "highlights/object/Ball.h"
#include "highlights/object/Goal.h"
#include "highlights/object/Player.h"

namespace Tovarin::Qor::Highlights::Ai {
namespace {

const Registration<BallAiController, GoalAiController, PlayerAiController> ControllerRegistration;

}  // namespace

std::vector<const Type*> BallAiController::GetRequiredComponents() const {
    // The list holds this one type alone: what the base class may require is not merged in.
    return {&TypeOf<Highlights::Object::Ball>()};
}

std::vector<const Type*> GoalAiController::GetRequiredComponents() const {
    return {&TypeOf<Highlights::Object::Goal>()};
}

std::vector<const Type*> PlayerAiController::GetRequiredComponents() const {
    return {&TypeOf<Highlights::Object::Player>()};
}

}  // namespace Tovarin::Qor::Highlights::Ai
