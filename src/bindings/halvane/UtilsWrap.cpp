#include "bindings/Unit.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/Utils.h"
#include "framework/data/Data.h"
#include "framework/data/SortField.h"

namespace Bindings {
namespace {

template <class Fields>
Ref<List<Value>> SortArray(const Ref<List<Value>>& array, const Fields& sortFields) {
    std::vector<Ref<IData>> records;
    for (const Value& element : Require(array, "the array")) records.push_back(element.To<Ref<IData>>());
    Utils::SortDataArray(records, sortFields);
    array->assign(records.begin(), records.end());
    return array;
}

template <auto SortInPlace, class Fields>
Ref<DataList> SortList(const Ref<DataList>& list, const Fields& sortFields) {
    SortInPlace(list, sortFields);
    return list;
}

}  // namespace

BRASCA_UNIT(Halvane_UtilsWrap) {
    lua.Library("Utils")
        .Function("GetRuntimePlatform", &Utils::GetRuntimePlatform)
        .Function("Serialize", &Utils::Serialize)
        .Function("Deserialize", &Utils::Deserialize)
        .Function("Compress", &Utils::Compress)
        .Function("Decompress", &Utils::Decompress)
        .Function("BytesToString", &Utils::BytesToString)
        .Function("StringToBytes", &Utils::StringToBytes)
        .Function("ReadFromFile", &Utils::ReadFromFile)
        .Function("DateTimeToStamp", &Utils::DateTimeToStamp, Defaults(Value::Box(DateTime())))
        .Function("CurrentTimeMillis", &Utils::CurrentTimeMillis)
        .Function("CurrentTime", &Utils::CurrentTime)
        .Function("GetTimeInMillis", [] { return Utils::GetTimeInMillis(); })
        .Function("GetTimeInMillis", &Utils::GetTimeInMillis)
        .Function("GetDateTime", &Utils::GetDateTime)
        .Function("GetDateTimeUTC", &Utils::GetDateTimeUTC)
        .Function("GetTicks", &Utils::GetTicks)
        .Function("WriteAllBytes", &Utils::WriteAllBytes)
        .Function("ReplacePath", &Utils::ReplacePath)
        .Function("CreateDirectory", &Utils::CreateDirectory)
        .Function("GetPathWithoutExtension", &Utils::GetPathWithoutExtension)
        .Function("GetUrlFilePath", &Utils::GetUrlFilePath)
        .Function("GetGameTime", &Utils::GetGameTime)
        .Function("SetLayer", &Utils::SetLayer)
        .Function("GetRectTransform", &Utils::GetRectTransform)
        .Function("IsIpAddress", &Utils::IsIpAddress)
        .Function("SortDataArray", SortArray<std::vector<SortField>>)
        .Function("SortDataArray", SortArray<std::string_view>)
        .Function("SortDataListByString", SortList<Utils::SortDataListByString, std::string_view>)
        .Function("SortDataList", SortList<Utils::SortDataList, std::vector<SortField>>)
        .Function("SearchDataList", &Utils::SearchDataList)
        .Function("ClearChildObjects", &Utils::ClearChildObjects, Defaults(false))
        .Function("GetChildObjects", &Utils::GetChildObjects)
        .Function("GetChildToggles", &Utils::GetChildToggles)
        .Function("ReverseString", &Utils::ReverseString)
        .Function("CompareVersion", &Utils::CompareVersion)
        .Function("CountFormula", &Utils::CountFormula, Defaults(nullptr));
}

}  // namespace Bindings
