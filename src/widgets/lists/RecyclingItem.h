#pragma once

#include "framework/data/Data.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

class RecyclingList;

/// What a recycling list adds to each copy of its item template: the data index that the copy shows.
class RecyclingItem : public BaseMono {
public:
    /// -1 while the item waits in the pool.
    int GetIndex() const { return _index; }

    /// Moves the item to the record's place and gives it the record; a negative index hides it. Without an owner it
    /// does nothing.
    virtual void SetIndex(int index) = 0;

    /// The record last handed to the list's `onInitItem`.
    Ref<Data> itemData;

protected:
    friend RecyclingList;

    void OnDestroy() override;

    /// Null when the item has no owner, or the owner is being destroyed.
    Ref<RecyclingList> GetOwner() const;

    int _index = -1;
    Weak<RecyclingList> _scrollView;
};

}  // namespace Tovarin::Qor::UI
