/*
 * Polls motion sensors through SDL on demand. The public calls look up a slot in one SensorSet; an
 * empty slot, also the result when SDL's sensor support fails to start, makes the Has calls answer
 * false and Read give zeros.
 */
#include "engine/system/input/Sensors.h"

#include <SDL.h>

#include "engine/core/Lasting.h"

namespace Engine {
namespace {

/// The first sensor of each kind that the platform lists, opened on first use.
class SensorSet {
public:
    SensorSet() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            SDL_Sensor*& sensor = Slot(SDL_SensorGetDeviceType(i));
            // Other kinds share _unused, so its address is compared to keep them from being
            // opened. A sensor that fails to open leaves its slot empty for the next of its kind.
            if (sensor == nullptr && &sensor != &_unused) sensor = SDL_SensorOpen(i);
        }
    }

    SDL_Sensor* Find(SDL_SensorType type) { return Slot(type); }

    static Vector3 Read(SDL_Sensor* sensor) {
        float values[3] = {};
        if (sensor == nullptr) return Vector3(0);
        // SDL_SensorGetData hands out the last stored reading, so that is refreshed first.
        SDL_SensorUpdate();
        if (SDL_SensorGetData(sensor, values, 3) != 0) return Vector3(0);
        return {values[0], values[1], values[2]};
    }

private:
    SDL_Sensor*& Slot(SDL_SensorType type) {
        switch (type) {
            case SDL_SENSOR_ACCEL: return _accelerometer;
            case SDL_SENSOR_GYRO: return _gyroscope;
            default: return _unused;
        }
    }

    SDL_Sensor* _accelerometer = nullptr;
    SDL_Sensor* _gyroscope = nullptr;
    SDL_Sensor* _unused = nullptr;
};

SensorSet& Set() {
    return Lasting<SensorSet>();
}

}  // namespace

bool Sensors::HasAccelerometer() {
    return Set().Find(SDL_SENSOR_ACCEL) != nullptr;
}

Vector3 Sensors::GetAcceleration() {
    // SDL reports metres per second squared, so 9.80665 becomes 1.
    return SensorSet::Read(Set().Find(SDL_SENSOR_ACCEL)) / SDL_STANDARD_GRAVITY;
}

bool Sensors::HasGyroscope() {
    return Set().Find(SDL_SENSOR_GYRO) != nullptr;
}

Vector3 Sensors::GetRotationRate() {
    return SensorSet::Read(Set().Find(SDL_SENSOR_GYRO));
}

}  // namespace Engine
