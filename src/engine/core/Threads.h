#pragma once

#include <functional>
#include <stop_token>

namespace Engine {

/// The main thread, which runs the frames, and the workers beside it.
class Threads {
public:
    static bool IsMainThread();

    /// Runs `work` on a thread of its own and logs what it throws. Long work watches the token.
    static void StartWorker(std::function<void(std::stop_token)> work);

    /// Asks every worker to stop, and waits for them. Quitting does this, and so does leaving `main`.
    static void JoinWorkers();
};

}  // namespace Engine
