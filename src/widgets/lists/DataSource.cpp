/*
 * Looks the record up once, in Start, and from then on serves the kept reference, which the
 * setters can replace.
 */
#include "widgets/lists/DataSource.h"

#include "engine/core/FieldList.h"
#include "services/App.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<DataSource> DataSourceRegistration;

}  // namespace

const Ref<Data>& DataSource::GetData() {
    if (!_data) _data = Make<Data>();
    return _data;
}

void DataSource::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("tableName", tableName).Add("recordKey", recordKey);
}

void DataSource::Start() {
    BaseMono::Start();
    if (tableName.empty()) return;
    _table = GetDb()->GetTable<Table>(tableName);
    // With a table found, this replaces a record set earlier; a null result leaves GetData to make
    // an empty one.
    if (_table) _data = _table->GetRecord<Data>(recordKey);
}

void DataSource::OnDestroy() {
    BaseMono::OnDestroy();
    _table = nullptr;
}

const Ref<Database>& DataSource::GetDb() {
    static const Ref<Database>& db = App::GetDatabase();
    return db;
}

}  // namespace Tovarin::Qor::UI
