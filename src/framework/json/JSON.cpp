/*
 * Starts a parse, either at once or as a coroutine that calls back later, and escapes text for
 * JSON output. Both ways end in the same callback.
 */
#include "framework/json/JSON.h"

#include "engine/scene/FrameLoop.h"
#include "framework/json/JSONReader.h"
#include "framework/time/CoroutineProvider.h"

namespace Halvane {

void JSON::Parse(const std::string& aJson, const Callback& callback) {
    if (!callback) Engine::ThrowMissing("the callback of a JSON parse");
    if (!asyncParser || !Engine::FrameLoop::IsPlaying()) return callback(JSONReader::Read(aJson));
    CoroutineProvider::Instance()->StartRoutine(asyncParser(aJson, callback));
}

std::string JSON::Escape(std::string_view aText) {
    std::string escaped;
    for (const char character : aText) {
        // The two strings match by position: a line feed is at index 2, where the letters have
        // "n".
        const size_t place = JSONReader::EscapedCharacters.find(character);
        if (place != std::string_view::npos) escaped += '\\';
        escaped += place == std::string_view::npos ? character : JSONReader::EscapeLetters[place];
    }
    return escaped;
}

}  // namespace Halvane
