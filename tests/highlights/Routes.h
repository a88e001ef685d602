/*
 * Builds waypoint scenes in code, so that tests need no stored asset. MakeCircuit turns plain
 * points and samples into a circuit component with its items and routes, and PlaceRoot installs
 * the shared root whose mirror flags a test wants. Times and indices are handed over as given, so
 * the caller has to keep points and samples consistent.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointItem.h"
#include "highlights/waypoint/WaypointRoot.h"
#include "highlights/waypoint/WaypointRoute.h"

namespace Testing {

using namespace Tovarin::Qor::Highlights::Waypoint;
using Engine::Make, Engine::Ref, Engine::SceneObject, Engine::Vector3;

// The defaults let a test spell out just the fields that it is about.
struct Point {
    std::string action;
    float enterTime = 0;
    bool turningPoint = false;
    bool backward = false;
    bool actionMirror = false;
};

struct Sample {
    // Stored in the route without a check against the number of points.
    int pointIndex;
    Vector3 position;
    float enterTime;
};

/// A circuit on a new object: one item per point, in the items' order, and the baked samples.
inline Ref<WaypointCircuit> MakeCircuit(const std::string& name, const std::vector<Point>& points,
                                        const std::vector<Sample>& samples, SceneObject* parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<WaypointCircuit> circuit = object->AddComponent<WaypointCircuit>();
    for (const Point& point : points) {
        // The object is named after the action, so points with equal actions become siblings with
        // equal names; tell them apart by their place in items.
        const Ref<WaypointItem> item = SceneObject::Create(point.action, object.get())->AddComponent<WaypointItem>();
        item->action = point.action;
        item->enterTime = point.enterTime;
        item->turningPoint = point.turningPoint;
        item->backward = point.backward;
        item->actionMirror = point.actionMirror;
        // pointList is used right after AddComponent, so the circuit must own one by then, without
        // waiting for a frame.
        circuit->pointList->items.push_back(item);
    }
    for (const Sample& sample : samples)
        circuit->pointList->routes.push_back(Make<WaypointRoute>(sample.pointIndex, sample.position, sample.enterTime));
    return circuit;
}

/// A route root on stage, with these mirror flags.
inline Ref<WaypointRoot> PlaceRoot(bool horizontally = false, bool vertically = false) {
    Ref<WaypointRoot> root = SceneObject::Create("Highlight")->AddComponent<WaypointRoot>();
    // The flags are set before the root becomes the shared instance, so whoever reads the instance
    // finds them in place.
    root->mirrorHorizontally = horizontally;
    root->mirrorVertically = vertically;
    WaypointRoot::SetInstance(root);
    return root;
}

}  // namespace Testing
