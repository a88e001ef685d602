/*
 * Keeps the settings as one JSON object in memory, and writes the whole of it to "settings.json"
 * when a setter or a deletion changes it. Calls go through `Store::Get`, which loads the file on
 * first use. Getters demand the matching JSON type, and give the fallback for a missing key or
 * another type. `Save` alone waits for the disk.
 */
#include "engine/system/files/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/system/Application.h"
#include "engine/system/files/Files.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

class Store {  // NOLINT(bugprone-exception-escape): its destructor frees a path and a JSON value, which throw nothing
public:
    /// The settings of the present persistent folder.
    static Store& Get() {
        Store& store = Lasting<Store>();
        const Files::Path path = Application::GetPersistentFolder() / "settings.json";
        // A new store has an empty path, so the first call loads. A changed persistent folder
        // loads that folder's settings in place of the old ones.
        if (store._path != path) store.Load(path);
        return store;
    }

    /// Null when there is none.
    const Json& Find(const std::string& key) const {
        // Lets a missing key return a reference too. A found one points into `_values`, so it must
        // not be kept across a change.
        static const Json missing;
        const auto found = _values.find(key);
        return found == _values.end() ? missing : *found;
    }

    void Set(const std::string& key, Json value) {
        // JSON text must be UTF-8 and `dump` throws on anything else, so one bad key would make
        // every later write fail.
        if (!IsValidUtf8(key)) throw Error("the key of a stored setting is not valid UTF-8");
        _values[key] = std::move(value);
        WriteThrough();
    }

    void Delete(const std::string& key) {
        // Deleting an unknown key writes nothing.
        if (_values.erase(key) > 0) WriteThrough();
    }

    void Clear() {
        _values.clear();
        WriteThrough();
    }

    void Write(Durability durability) const { Files::Replace(_path, _values.dump(2), durability); }

private:
    void WriteThrough() const {
        Guarded([this] { Write(Durability::Deferred); });
    }

    void Load(const Files::Path& path) {
        // Path and empty object are set before reading, so a missing or damaged file leaves no
        // settings, and the next `Get` does not try it again.
        _path = path;
        _values = Json::object();
        if (!Files::Exists(path)) return;
        try {
            const auto refuseNesting = [](int depth, Json::parse_event_t, Json&) {
                // The outer object is at depth 0, its values at 1 and the numbers of a stored byte
                // list at 2. {"a":[1]} passes, while {"a":[[1]]} reaches 3 and the whole file is
                // refused.
                return depth <= 2 ? true : throw Error("a value is nested");
            };
            _values.update(Json::parse(Files::ReadText(path), refuseNesting));
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("{} is damaged, so the defaults are used: {}", path.string(), error.what()));
        }
    }

    Files::Path _path;
    Json _values;
};

}  // namespace

int StoredSettings::GetInt(const std::string& key, int fallback) {
    const Json& value = Store::Get().Find(key);
    // A value from `SetFloat` is not accepted here: 1 is written as 1.0, so it remains a float
    // after loading.
    return value.is_number_integer() ? Truncate(value.get<double>()) : fallback;
}

float StoredSettings::GetFloat(const std::string& key, float fallback) {
    const Json& value = Store::Get().Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Store::Get().Find(key);
    if (value.is_string()) return value;
    // The form `SetString` uses for text that is not UTF-8: the bytes 41 FF are stored as [65,
    // 255] and joined again here.
    if (!value.is_array() || !std::ranges::all_of(value, &Json::is_number_integer)) return fallback;
    const std::vector<std::uint8_t> bytes = value;
    return {bytes.begin(), bytes.end()};
}

void StoredSettings::SetInt(const std::string& key, int value) {
    Store::Get().Set(key, value);
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    Store::Get().Set(key, value);
}

// A script's string may hold any bytes; those that JSON cannot carry as text are stored as a list of numbers.
void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Store::Get().Set(key,
                     IsValidUtf8(value) ? Json(value) : Json(std::vector<std::uint8_t>(value.begin(), value.end())));
}

bool StoredSettings::Has(const std::string& key) {
    // A null in the file counts as missing.
    return !Store::Get().Find(key).is_null();
}

void StoredSettings::Delete(const std::string& key) {
    Store::Get().Delete(key);
}

void StoredSettings::DeleteAll() {
    Store::Get().Clear();
}

void StoredSettings::Save() {
    // Writes even when nothing has changed. It does not go through `Guarded`, so a failure reaches
    // the caller.
    Store::Get().Write(Durability::Flushed);
}

}  // namespace Engine
