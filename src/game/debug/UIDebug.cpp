#include "game/debug/UIDebug.h"

namespace {

const Engine::Registration<UIDebug> UIDebugRegistration;

}  // namespace
