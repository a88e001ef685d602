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
        .Function("Serialize", &Utils::Serialize, Names("obj"))
        .Function("Deserialize", &Utils::Deserialize, Names("buffer"))
        .Function("Compress", &Utils::Compress, Names("buffer"))
        .Function("Decompress", &Utils::Decompress, Names("buffer"))
        .Function("BytesToString", &Utils::BytesToString, Names("bytes"))
        .Function("StringToBytes", &Utils::StringToBytes, Names("str"))
        .Function("ReadFromFile", &Utils::ReadFromFile, Names("filePath"))
        .Function("DateTimeToStamp", &Utils::DateTimeToStamp, Names("time", "sinceTime"),
                  Defaults(Value::Box(DateTime())))
        .Function("CurrentTimeMillis", &Utils::CurrentTimeMillis)
        .Function("CurrentTime", &Utils::CurrentTime)
        .Function("GetTimeInMillis", [] { return Utils::GetTimeInMillis(); })
        .Function("GetTimeInMillis", &Utils::GetTimeInMillis, Names("value"))
        .Function("GetDateTime", &Utils::GetDateTime, Names("timeMillis"))
        .Function("GetDateTimeUTC", &Utils::GetDateTimeUTC, Names("timeMillis"))
        .Function("GetTicks", &Utils::GetTicks)
        .Function("WriteAllBytes", &Utils::WriteAllBytes, Names("filePath", "fileData"))
        .Function("ReplacePath", &Utils::ReplacePath, Names("s"))
        .Function("CreateDirectory", &Utils::CreateDirectory, Names("filePath"))
        .Function("GetPathWithoutExtension", &Utils::GetPathWithoutExtension, Names("filePath"))
        .Function("GetUrlFilePath", &Utils::GetUrlFilePath, Names("filePath"))
        .Function("GetGameTime", &Utils::GetGameTime)
        .Function("SetLayer", &Utils::SetLayer, Names("go", "layer"))
        .Function("GetRectTransform", &Utils::GetRectTransform, Names("go"))
        .Function("IsIpAddress", &Utils::IsIpAddress, Names("ipAddress"))
        .Function("SortDataArray", SortArray<std::vector<SortField>>, Names("dataArray", "sortFields"))
        .Function("SortDataArray", SortArray<std::string_view>, Names("dataArray", "sortFields"))
        .Function("SortDataListByString", SortList<Utils::SortDataListByString, std::string_view>,
                  Names("dataList", "sortFields"))
        .Function("SortDataList", SortList<Utils::SortDataList, std::vector<SortField>>,
                  Names("dataList", "sortFields"))
        .Function("SearchDataList", &Utils::SearchDataList, Names("dataList", "searchFunction"))
        .Function("ClearChildObjects", &Utils::ClearChildObjects, Names("go", "immediate"), Defaults(false))
        .Function("GetChildObjects", &Utils::GetChildObjects, Names("go", "listObjects"))
        .Function("GetChildToggles", &Utils::GetChildToggles, Names("go"))
        .Function("ReverseString", &Utils::ReverseString, Names("str"))
        .Function("CompareVersion", &Utils::CompareVersion, Names("version1", "version2"))
        .Function("CountFormula", &Utils::CountFormula, Names("strFormula", "data"), Defaults(nullptr));
}

}  // namespace Bindings
