#pragma once

#include "engine/text/DateTime.h"
#include "framework/data/Data.h"
#include "framework/data/SortField.h"

namespace Engine {
class Toggle;
class UiRect;
}  // namespace Engine

namespace Halvane {

/// The framework's toolbox, which scripts use too.
class Utils {
public:
    using DateTime = Engine::DateTime;

    /// The ticks of 1970-01-01 at 00:00 and at 08:00.
    static constexpr std::int64_t JanFirst1970Ms = DateTime::UnixEpochTicks;
    static constexpr std::int64_t JanFirst1970MsU8 = 621'356'256'000'000'000;

    /// The most bytes that `Decompress` gives.
    static std::uint64_t decompressLimit;

    /// Unix seconds.
    static std::int64_t CurrentTime();
    static std::int64_t CurrentTimeMillis() { return GetTimeInMillis(); }

    /// Unix milliseconds, taking `value` as UTC.
    static std::int64_t GetTimeInMillis(DateTime value = DateTime::UtcNow());

    /// Eight hours ahead of UTC, whatever the device's zone.
    static DateTime GetDateTime(std::int64_t timeMillis);
    static DateTime GetDateTimeUTC(std::int64_t timeMillis) { return DateTime::FromUnixMilliseconds(timeMillis); }

    /// Milliseconds since the year 1.
    static std::int64_t GetTicks();

    /// Whole seconds to the local `time` from the UTC `sinceTime`, or from 1970 when that is the zero date.
    static int DateTimeToStamp(DateTime time, DateTime sinceTime = {});
    static double GetGameTime();

    /// Backslashes become slashes, and then each pair of slashes one.
    static std::string ReplacePath(std::string_view s);

    /// Removes the extension wherever in the path its text stands.
    static std::string GetPathWithoutExtension(std::string_view filePath);

    /// Without the query.
    static std::string GetUrlFilePath(std::string_view filePath);

    /// With its parents. Does nothing for a path without a slash, and never throws.
    static void CreateDirectory(std::string_view filePath);

    /// Leaves the old file or the new one, never a part.
    static void WriteAllBytes(std::string_view filePath, ByteSpan fileData);

    /// Empty when there is no such file.
    static Bytes ReadFromFile(std::string_view filePath);
    static std::string BytesToString(ByteSpan bytes);
    static Bytes StringToBytes(std::string_view str) { return Engine::ToBytes(str); }

    /// One of `Platforms`.
    static std::string GetRuntimePlatform();

    /// Only that it is made of digits and dots.
    static bool IsIpAddress(std::string_view ipAddress);

    /// As MS-NRBF, for what `NrbfWriter` takes; a string dictionary is a `Map<std::string>`. Throws for anything else.
    static Bytes Serialize(const Value& obj);

    /// None for no bytes, and for bytes that cannot be read.
    static Value Deserialize(ByteSpan buffer);

    /// As gzip; no bytes stay no bytes. `Decompress` throws on a damaged or oversized stream.
    static Bytes Compress(ByteSpan buffer);
    static Bytes Decompress(ByteSpan buffer);

    /// Of the whole tree.
    static void SetLayer(const Ref<SceneObject>& go, int layer);

    /// Null when the object has a plain transform.
    static Ref<Engine::UiRect> GetRectTransform(const Ref<SceneObject>& go);

    /// From the last to the first, at once or at the end of the frame.
    static void ClearChildObjects(const Ref<SceneObject>& go, bool immediate = false);

    /// Appends them to the list, if there is one.
    static void GetChildObjects(const Ref<SceneObject>& go, const Ref<List<Ref<SceneObject>>>& listObjects);

    /// Of the object and its active descendants.
    static Ref<List<Ref<Engine::Toggle>>> GetChildToggles(const Ref<SceneObject>& go);

    /// In place, with a `DataComparer`.
    static void SortDataArray(std::vector<Ref<IData>>& dataArray, std::string_view sortFields);
    static void SortDataArray(std::vector<Ref<IData>>& dataArray, const std::vector<SortField>& sortFields);
    static void SortDataListByString(const Ref<DataList>& dataList, std::string_view sortFields);
    static void SortDataList(const Ref<DataList>& dataList, const std::vector<SortField>& sortFields);

    /// The matches, in a list from the pool.
    static Ref<DataList> SearchDataList(const Ref<DataList>& dataList, const DataFilter& searchFunction);

    /// A character that takes two 16-bit units stays whole.
    static std::string ReverseString(std::string_view str);

    /// -1, 0 or 1, for two to four numbers with dots between; "1.0" is less than "1.0.0". Throws for other texts.
    static int CompareVersion(std::string_view version1, std::string_view version2);

    /// Throws when the result is no number.
    static float CountFormula(const std::string& strFormula, const Ref<Data>& data = {});
};

}  // namespace Halvane
