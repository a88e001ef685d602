/*
 * Parses JSON on a worker while a coroutine waits for it frame by frame. A shared Job carries the
 * text over and the result back.
 */
#include "framework/json/JSONParser.h"

#include <atomic>

#include "engine/core/ScopeExit.h"
#include "engine/core/Threads.h"
#include "framework/json/JSONReader.h"

namespace Halvane {
namespace {

bool isRunning = false;

struct Job {
    // Any exception has to end here, or isDone would stay false and the coroutine would wait
    // forever.
    void Run() {
        try {
            result = JSONReader::Read(text);
        } catch (const JSONReader::OpenQuoteError&) {
            result = Make<Data>();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
        // Set last, because the coroutine takes the result as soon as it sees this.
        isDone = true;
    }

    std::string text;
    Ref<Data> result;
    std::atomic<bool> isDone = false;
};

}  // namespace

Routine JSONParser::Parse(std::string aJson, JSON::Callback callback) {
    while (isRunning) co_await NextFrame();
    isRunning = true;
    // Lets the next parse start even if the callback throws.
    const Engine::ScopeExit free([] { isRunning = false; });

    const auto job = std::make_shared<Job>();
    job->text = std::move(aJson);
    Engine::Threads::StartWorker([job](const std::stop_token&) { job->Run(); });
    while (!job->isDone) co_await NextFrame();

    // Taken out, so that the worker is never the one to free what the main thread has seen.
    callback(std::exchange(job->result, nullptr));
}

}  // namespace Halvane
