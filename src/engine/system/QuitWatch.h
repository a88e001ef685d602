#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

namespace Engine {

/// Sees that a program which has been asked to quit ends. Its last work runs scripts, which may never finish, and
/// nothing can interrupt a script from outside: so once its time is up, the process ends where it stands.
class QuitWatch {
public:
    /// How long a program has from the request to quit to its end.
    static constexpr std::chrono::seconds Limit{10};

    /// While this lives, `Start` sets the watch going. It writes "PROGRAM: ..." on the standard error when it ends
    /// the process.
    explicit QuitWatch(std::string program, std::chrono::seconds limit = Limit);
    QuitWatch(const QuitWatch&) = delete;
    QuitWatch& operator=(const QuitWatch&) = delete;

    /// The program has ended in time.
    ~QuitWatch();

    /// The program has been asked to quit: from now on the watch that lives, if any, counts. Main thread only.
    static void Start();

private:
    void Watch(const std::stop_token& isOver) const;

    const std::string _program;
    const std::chrono::seconds _limit;
    std::jthread _watch;
};

}  // namespace Engine
