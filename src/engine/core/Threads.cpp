/*
 * Runs each piece of work on its own thread and joins the threads at exit. A shared list owns the
 * workers, and its nodes stay put, so a thread can keep a reference to its own. `StartWorker` also
 * reaps the finished ones.
 */
#include "engine/core/Threads.h"

#include <atomic>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

const std::thread::id MainThread = std::this_thread::get_id();

struct Workers {
    struct Worker {
        std::atomic<bool> isDone = false;
        // Declared after `isDone` so that it is destroyed, and thereby joined, before the flag its
        // thread writes.
        std::jthread thread;
    };

    Workers() { std::atexit(Threads::JoinWorkers); }

    std::list<Worker> TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(running, {});
    }

    std::mutex mutex;
    std::list<Worker> running;
};

}  // namespace

bool Threads::IsMainThread() {
    return std::this_thread::get_id() == MainThread;
}

void Threads::StartWorker(std::function<void(std::stop_token)> work) {
    Workers& workers = Lasting<Workers>();
    const std::scoped_lock lock(workers.mutex);
    workers.running.remove_if([](const Workers::Worker& worker) { return worker.isDone.load(); });

    Workers::Worker& worker = workers.running.emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work)](const std::stop_token& stop) mutable {
        Guarded([&] { work(stop); });
        // Frees the captures before `isDone` shows, or reaping under the mutex could wait for a
        // destructor that itself wants that mutex.
        work = nullptr;
        worker.isDone = true;
    });
}

void Threads::JoinWorkers() {
    Workers& workers = Lasting<Workers>();
    // Joining happens outside the mutex, since a running worker may still call `StartWorker`; the
    // next round takes what it added.
    for (auto batch = workers.TakeAll(); !batch.empty(); batch = workers.TakeAll()) {
        for (Workers::Worker& worker : batch) worker.thread.request_stop();
        batch.clear();
    }
}

}  // namespace Engine
