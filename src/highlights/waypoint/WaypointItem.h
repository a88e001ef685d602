#pragma once

#include <span>
#include <string>

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::Highlights::Waypoint {

/// One authored waypoint of a circuit: the action fired on reaching it, and the timing of the stretch that follows.
class WaypointItem : public BaseMono {
public:
    enum class LockTypes { LockDuration = 0, LockSpeed = 1 };

    /// How the stretch bounces; only the tool that bakes routes reads it.
    struct BounceData {
        void ListFields(FieldList& fields);

        float offsetPercent = 0;
        float distancePercent = 1;
        int repeats = 1;
        float rotation = 0;
    };

    void ListFields(FieldList& fields) override;

    /// "None" or empty is no action.
    std::string action;
    bool actionMirror = false;
    /// The actor walks this stretch backwards.
    bool backward = false;
    float duration = 1;
    float velocity = 1;
    bool turningPoint = false;
    BounceData bounces;
    LockTypes lockType = LockTypes::LockDuration;
    /// In percent over the stretch.
    int acceleration = 0;
    /// Seconds from the route's start.
    float enterTime = 0;
    float distance = 0;
};

std::span<const Engine::EnumEntry> EnumEntries(WaypointItem::LockTypes);

}  // namespace Tovarin::Qor::Highlights::Waypoint
