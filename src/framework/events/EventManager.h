#pragma once

#include "framework/singletons/Manager.h"

namespace Halvane {

/// Starts the event queue and the notification queue, and drains both every frame.
class EventManager : public ManagerMono<EventManager> {
public:
    /// Each queue delivers at most one item more than this in a frame.
    int queueExecuteLimit = 30;

    void ListFields(FieldList& fields) override;

protected:
    void Start() override;

private:
    void OnFrame() override;
};

}  // namespace Halvane
