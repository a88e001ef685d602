#include "engine/core/Teardown.h"

#include <new>
#include <vector>

namespace Engine {
namespace {

/// The objects that the outermost teardown of this thread has yet to free, while one is under way. It lives in that
/// call's frame, so nothing is left to free when a thread ends.
thread_local std::vector<Ref<Object>>* waiting = nullptr;

}  // namespace

void Teardown::Release(Ref<Object>& object) noexcept {
    if (object.use_count() != 1) return object.reset();
    if (waiting) {
        try {
            waiting->push_back(std::move(object));
        } catch (const std::bad_alloc&) {
            object.reset();  // Freed in here after all, as it would be without a teardown.
        }
        return;
    }

    std::vector<Ref<Object>> mine;
    waiting = &mine;
    object.reset();
    while (!mine.empty()) {
        Ref<Object> next = std::move(mine.back());
        mine.pop_back();
        next.reset();  // What it alone held joins the others.
    }
    waiting = nullptr;
}

}  // namespace Engine
