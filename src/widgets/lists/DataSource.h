#pragma once

#include "framework/data/Data.h"
#include "framework/data/Database.h"
#include "framework/data/Table.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

/// Ties its object to one record of one table of the game's database, as its template names them.
class DataSource : public BaseMono {
public:
    /// The bound record; a new empty one, then bound, when there is none.
    const Ref<Data>& GetData();
    void SetData(const Ref<Data>& record) { _data = record; }
    void SetValue(const Ref<Data>& record) { _data = record; }

    void ListFields(FieldList& fields) override;

    std::string tableName;
    std::string recordKey;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static const Ref<Database>& GetDb();

    Ref<Table> _table;
    Ref<Data> _data;
};

}  // namespace Tovarin::Qor::UI
