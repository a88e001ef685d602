/*
 * Implements static helpers for time, paths, files, bytes, scene objects and record lists. The one
 * value the class itself keeps between calls is the decompression limit. `Deserialize` and
 * `Decompress` answer empty input without calling a decoder. Lists come from `ListPool` in two
 * ways: `ClearChildObjects` gives its working list back, while `SearchDataList` leaves the result
 * with its caller.
 */
#include "framework/Utils.h"

#include <algorithm>

#include "engine/system/Application.h"
#include "engine/system/codecs/Gzip.h"
#include "engine/system/files/Files.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/binary/NrbfReader.h"
#include "framework/binary/NrbfWriter.h"
#include "framework/data/DataComparer.h"
#include "framework/formula/Formular.h"
#include "framework/log/DebugEx.h"
#include "framework/pools/ListPool.h"
#include "framework/time/PlayingClock.h"

namespace Halvane {
namespace {

// Splits at the dots, so "1.2.10" gives {1, 2, 10}. A part that is no number becomes -1, which
// lets one test refuse it together with negative numbers.
std::vector<std::int32_t> ParseVersion(std::string_view version) {
    constexpr size_t FewestParts = 2, MostParts = 4;
    std::vector<std::int32_t> parts;
    for (const std::string_view part : Engine::Split(version, '.'))
        parts.push_back(Engine::TryParse<std::int32_t>(part).value_or(-1));
    // The size tests come first because `std::ranges::min` must not be given an empty range.
    if (parts.size() < FewestParts || parts.size() > MostParts || std::ranges::min(parts) < 0)
        throw Error("\"{}\" is not a version", version);
    return parts;
}

}  // namespace

// The build sets the starting value. It is not const, and each `Decompress` reads it afresh, so a
// change applies from the next call.
std::uint64_t Utils::decompressLimit = BRASCA_DECOMPRESS_LIMIT;

std::int64_t Utils::CurrentTime() {
    return (DateTime::UtcNow().GetTicks() - JanFirst1970Ms) / DateTime::TicksPerSecond;
}

std::int64_t Utils::GetTimeInMillis(DateTime value) {
    return (value.GetTicks() - JanFirst1970Ms) / DateTime::TicksPerMillisecond;
}

Engine::DateTime Utils::GetDateTime(std::int64_t timeMillis) {
    // Both constants hold ticks, despite the `Ms` in their names. Their difference is
    // 288,000,000,000 ticks of 100 ns, which is 28,800 seconds or eight hours.
    return DateTime(GetDateTimeUTC(timeMillis).GetTicks() + (JanFirst1970MsU8 - JanFirst1970Ms));
}

std::int64_t Utils::GetTicks() {
    return DateTime::UtcNow().GetTicks() / DateTime::TicksPerMillisecond;
}

int Utils::DateTimeToStamp(DateTime time, DateTime sinceTime) {
    // The start is moved to local time because `time` is local; subtracting a UTC start would add
    // the zone's offset to the result.
    const DateTime since = (sinceTime == DateTime() ? DateTime(JanFirst1970Ms) : sinceTime).ToLocal();
    const std::int64_t seconds = (time.GetTicks() - since.GetTicks()) / DateTime::TicksPerSecond;
    return Truncate(static_cast<double>(seconds));
}

double Utils::GetGameTime() {
    return PlayingClock::Instance()->GetTime();
}

std::string Utils::ReplacePath(std::string_view s) {
    // The backslashes go first, so that a doubled backslash also ends as one slash. Pairs are
    // replaced in a single pass: "a///b" becomes "a//b".
    return Engine::Replace(Engine::Replace(s, "\\", "/"), "//", "/");
}

std::string Utils::GetPathWithoutExtension(std::string_view filePath) {
    // Searching for the separators as well keeps a dot in a directory name from counting: in
    // "v1.2/readme" the last hit is the slash, so there is no extension. A dot at the very end is
    // none either.
    const size_t dot = filePath.find_last_of("./\\");
    const bool hasExtension = dot != std::string_view::npos && filePath[dot] == '.' && dot + 1 < filePath.size();
    // For "ui.lua/main.lua" the extension is ".lua" and both places lose it, which gives
    // "ui/main".
    return hasExtension ? Engine::Replace(filePath, filePath.substr(dot), "") : std::string(filePath);
}

std::string Utils::GetUrlFilePath(std::string_view filePath) {
    // A path that begins with the question mark is returned whole, since cutting there would leave
    // nothing.
    return std::string(filePath.starts_with('?') ? filePath : filePath.substr(0, filePath.find('?')));
}

void Utils::CreateDirectory(std::string_view filePath) {
    const std::string path = ReplacePath(filePath);
    if (path.find('/') == std::string::npos) return;
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing it. A directory that
    // already exists is no failure.
    std::filesystem::create_directories(path, error);
    if (error && FrameworkConst::Debug) DebugEx::LogError("Create Directory Failed: {0}", {error.message()});
}

void Utils::WriteAllBytes(std::string_view filePath, ByteSpan fileData) {
    Engine::Files::Replace(ReplacePath(filePath), fileData);
}

Bytes Utils::ReadFromFile(std::string_view filePath) {
    return Engine::Files::Exists(filePath) ? Engine::Files::Read(filePath) : Bytes();
}

std::string Utils::BytesToString(ByteSpan bytes) {
    return Engine::ToValidUtf8(AsText(bytes));
}

std::string Utils::GetRuntimePlatform() {
    // Windows is not compared, because it is the answer for any word that is not in this list.
    for (const char* word : {Platforms::MacOS, Platforms::IOS, Platforms::Android, Platforms::WebGL})
        if (Engine::Application::GetPlatform() == word) return word;
    return Platforms::Windows;
}

bool Utils::IsIpAddress(std::string_view ipAddress) {
    return !ipAddress.empty() && ipAddress.find_first_not_of("0123456789.") == std::string_view::npos;
}

Bytes Utils::Serialize(const Value& obj) {
    return NrbfWriter::Write(obj);
}

Value Utils::Deserialize(ByteSpan buffer) {
    Value object;
    // The assignment happens only after `Read` has returned, so a failure inside the guard leaves
    // `object` none.
    if (!buffer.empty()) DebugEx::Guard([&] { object = NrbfReader::Read(buffer); });
    return object;
}

Bytes Utils::Compress(ByteSpan buffer) {
    return buffer.empty() ? Bytes() : Engine::Gzip::Compress(buffer);
}

Bytes Utils::Decompress(ByteSpan buffer) {
    return buffer.empty() ? Bytes() : Engine::Gzip::Decompress(buffer, decompressLimit);
}

void Utils::SetLayer(const Ref<SceneObject>& go, int layer) {
    // A missing or destroyed object is passed over here, whereas the methods below demand theirs
    // through `Require`.
    if (Alive(go)) go->VisitTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

Ref<Engine::UiRect> Utils::GetRectTransform(const Ref<SceneObject>& go) {
    return Require(go, "the object").GetComponent<Engine::UiRect>();
}

void Utils::ClearChildObjects(const Ref<SceneObject>& go, bool immediate) {
    const auto& pool = ListPool<Ref<SceneObject>>::Instance();
    const auto children = pool->Create();
    // The children are copied out first, because destroying one may change the parent's own list
    // while it is being walked.
    GetChildObjects(go, children);
    while (!children->empty()) {
        // Each reference leaves the list before its child is destroyed, so the list is empty when
        // it goes back to the pool and keeps no object alive.
        const Ref<SceneObject> child = std::move(children->back());
        children->pop_back();
        immediate ? child->DestroyNow() : child->Destroy();
    }
    pool->Store(children);
}

void Utils::GetChildObjects(const Ref<SceneObject>& go, const Ref<List<Ref<SceneObject>>>& listObjects) {
    // Without a list nothing happens, and the parent is not checked either.
    if (listObjects)
        std::ranges::copy(Require(go, "the parent object").GetChildren(), std::back_inserter(*listObjects));
}

Ref<List<Ref<Engine::Toggle>>> Utils::GetChildToggles(const Ref<SceneObject>& go) {
    return Make<List<Ref<Engine::Toggle>>>(Require(go, "the object").GetComponentsInChildren<Engine::Toggle>());
}

void Utils::SortDataArray(std::vector<Ref<IData>>& dataArray, std::string_view sortFields) {
    DataComparer(sortFields).Sort(dataArray);
}

void Utils::SortDataArray(std::vector<Ref<IData>>& dataArray, const std::vector<SortField>& sortFields) {
    DataComparer(sortFields).Sort(dataArray);
}

void Utils::SortDataListByString(const Ref<DataList>& dataList, std::string_view sortFields) {
    SortDataArray(Require(dataList, "the list"), sortFields);
}

void Utils::SortDataList(const Ref<DataList>& dataList, const std::vector<SortField>& sortFields) {
    SortDataArray(Require(dataList, "the list"), sortFields);
}

Ref<DataList> Utils::SearchDataList(const Ref<DataList>& dataList, const DataFilter& searchFunction) {
    const std::vector<Ref<IData>> records = Require(dataList, "the list");  // The function may change the list.
    Ref<DataList> matches = ListPool<Ref<IData>>::Instance()->Create();
    for (const Ref<IData>& record : records)
        if (!searchFunction || searchFunction(record)) matches->push_back(record);
    return matches;
}

std::string Utils::ReverseString(std::string_view str) {
    std::string reversed(str);
    for (size_t end = 0; end < str.size();) {
        const size_t begin = end;
        Engine::NextCharacter(str, end);
        // Copies the character to the mirrored place with its bytes in their order. In "aé", three
        // bytes long, "a" ends at 1 and goes to index 2, and "é" ends at 3 and goes to index 0.
        str.copy(&reversed[str.size() - end], end - begin, begin);
    }
    return reversed;
}

int Utils::CompareVersion(std::string_view version1, std::string_view version2) {
    const auto first = ParseVersion(version1), second = ParseVersion(version2);
    // Vectors compare number by number, so "1.10" is greater than "1.9", and a version that is the
    // beginning of a longer one is less. Subtracting the two truth values gives -1, 0 or 1.
    return (first > second) - (first < second);
}

float Utils::CountFormula(const std::string& strFormula, const Ref<Data>& data) {
    // The result goes through its text, so a formula that yields a numeric text counts as well.
    return Engine::Parse<float>(Formular::Caculate(strFormula, data).ToString());
}

}  // namespace Halvane
