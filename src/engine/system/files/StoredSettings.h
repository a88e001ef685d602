#pragma once

#include <string>

namespace Engine {

/// Small values that survive a restart, in a file of the persistent folder. Main thread only.
///
/// A key holds one value of one kind; read as another kind it counts as missing. Every change is written at once.
class StoredSettings {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
    static void DeleteAll();

    /// Waits until the settings are on the disk. Unlike a change, which only logs that, it throws when they cannot be.
    static void Save();
};

}  // namespace Engine
