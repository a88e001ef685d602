#pragma once

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

class UIGuideManager;

/// Marks a UI object that the tutorial guide may point at, under a key and a priority. While it is enabled, it is
/// registered with the guide manager.
class UIGuideItem : public BaseMono {
public:
    void ListFields(FieldList& fields) override;

    /// Taken as it is once the managers are ready; before, the item is only marked.
    void Register();

    /// As written; the manager trims it and lowers its case.
    std::string key;

    /// The guide looks at higher ones first.
    int priority = 0;

    bool appendObjectNameToKey = false;

    /// Keys of return steps that belong to this item.
    Ref<List<std::string>> bindSubKeys = Make<List<std::string>>();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Weak<UIGuideManager> _manager;
    bool _registered = false;
};

}  // namespace Tovarin::Qor::UI
