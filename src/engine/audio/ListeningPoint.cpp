/*
 * Keeps the enabled points in the order they were enabled, so that when the last is disabled the
 * one before it listens again.
 */
#include "engine/audio/ListeningPoint.h"

#include "engine/core/Lasting.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<ListeningPoint> ListeningPointRegistration;

std::vector<ListeningPoint*>& Enabled() {
    return Lasting<std::vector<ListeningPoint*>>();
}

}  // namespace

float ListeningPoint::GetSideOf(Vector3 point) {
    if (Enabled().empty()) return 0;
    const Transform& place = Enabled().back()->GetTransform();
    // Straight to the right gives 1, straight ahead 0 and halfway between about 0.71, whatever the
    // distance.
    return glm::dot(Normalized(point - place.GetPosition()), place.GetRight());
}

void ListeningPoint::OnEnable() {
    Enabled().push_back(this);
}

void ListeningPoint::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
