#pragma once

#include "engine/core/Maths.h"

namespace Engine {

/// The device's motion and position sensors. A desktop mostly has none: it then answers as a phone without them does,
/// with unsupported flags and zero readings. Main thread only.
class Sensors {
public:
    static bool HasAccelerometer();
    /// In units of the earth's gravity, as the device lies.
    static Vector3 GetAcceleration();

    static bool HasGyroscope();
    /// Radians a second about each of the device's axes.
    static Vector3 GetRotationRate();

    /// Nothing on a desktop tells north or where it is: no compass and no location service.
    static bool HasCompass() { return false; }
    static float GetCompassHeading() { return 0; }
    static bool HasLocationService() { return false; }
};

}  // namespace Engine
