#pragma once

#include "engine/core/SyncQueue.h"
#include "framework/data/Data.h"
#include "framework/singletons/Manager.h"

namespace Tovarin::Qor {

/// The keys of a message to or from the host activity.
struct NativeMessage {
    static constexpr char Method[] = "method";
    static constexpr char Param[] = "param";
};

/// Makes the queued calls of the host activity, ten times a second.
class NativeManager : public ManagerMono<NativeManager> {
public:
    static constexpr float UpdateInterval = 0.1f;

    /// From any thread. A record without a method is dropped.
    void Send(const Ref<Data>& data) { _queue.Push(data); }

    /// Empties the queue; a call that fails is passed over.
    void OnUpdate();

private:
    void OnCreate() override { Initialize(); }
    void Initialize() { CallEvery(0, UpdateInterval, {this, &NativeManager::OnUpdate}); }

    Engine::SyncQueue<Ref<Data>> _queue;
};

}  // namespace Tovarin::Qor
