#pragma once

#include "framework/data/Data.h"

namespace Tovarin::Qor::UI {

/// An ordered list of records that tells of its changes.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    virtual void Add(const Ref<Data>& itemData) = 0;
    virtual void Set(int itemIndex, const Ref<Data>& itemData) = 0;
    virtual Ref<Data> Get(int itemIndex) const = 0;
    virtual void RemoveAt(int itemIndex) = 0;
    virtual void Insert(int itemIndex, const Ref<Data>& itemData) = 0;
    virtual int Count() const = 0;
};

}  // namespace Tovarin::Qor::UI
