#include "game/debug/DebuggerContainer.h"

namespace Tovarin::Qor {
namespace {

const Registration<DebuggerContainer> DebuggerContainerRegistration;

}  // namespace
}  // namespace Tovarin::Qor
