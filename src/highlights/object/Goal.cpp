/*
 * Registers the goal type during static initialization; nothing else is defined here.
 */
#include "highlights/object/Goal.h"

namespace Tovarin::Qor::Highlights::Object {
namespace {

const Registration<Goal> GoalRegistration;

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Object
