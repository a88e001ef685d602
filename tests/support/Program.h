#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A child process that a test talks to by lines. Its two output streams are read as one. It ends with the test.
class Program {
public:
    /// `command` is the program, looked up as a shell would, and its arguments. With `largestFile`, a write that would
    /// make a file larger fails as on a full disk, instead of ending the program by a signal.
    explicit Program(std::vector<std::string> command, std::optional<rlim_t> largestFile = {}) : _name(command.at(0)) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        // A socket, because writing to a pipe whose reader has died would end the test by a signal.
        int input[2], output[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || pipe2(output, O_CLOEXEC) != 0 ||
            (_process = fork()) < 0)
            throw std::runtime_error("cannot start " + _name);
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            if (largestFile) LimitFiles(*largestFile);
            execvp(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ~Program() {
        if (_process > 0 && kill(_process, SIGKILL) == 0) waitpid(_process, nullptr, 0);
        close(_input);
        close(_output);
    }

    void Send(const std::string& line) const { send(_input, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL); }

    /// Waits for `text` beyond the line that was last waited for, and gives the rest of its line.
    std::string Await(const std::string& text) {
        const auto deadline = Clock::now() + Patience;
        std::size_t start, end;
        while ((start = _text.find(text, _seen)) == _text.npos || (end = _text.find('\n', start)) == _text.npos)
            if (!ReadMore(deadline)) Fail("never printed \"" + text + '"');
        _seen = end;
        return _text.substr(start + text.size(), end - start - text.size());
    }

    /// Waits for the end. The exit code, or -1 when a signal ended it.
    int Finish() {
        const auto deadline = Clock::now() + Patience;
        while (ReadMore(deadline)) continue;
        if (Clock::now() >= deadline) Fail("did not end");
        int status = 0;
        wait4(std::exchange(_process, 0), &status, 0, &_usage);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Terminate() {
        kill(_process, SIGTERM);
        return Finish();
    }

    /// Ends it at once, as a crash or a flat battery would.
    void Kill() {
        kill(_process, SIGKILL);
        Finish();
    }

    /// Reads what it has printed so far, without waiting: a program that prints more than a test awaits would
    /// otherwise fill its pipe and stall.
    void Drain() {
        pollfd ready{.fd = _output, .events = POLLIN};
        char piece[4096];
        for (ssize_t count; poll(&ready, 1, 0) > 0 && (count = read(_output, piece, sizeof piece)) > 0;)
            _text.append(piece, count);
    }

    /// All that has been read so far.
    const std::string& GetOutput() const { return _text; }

    /// What it took, once it has finished.
    const rusage& GetUsage() const { return _usage; }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds Patience{90};

    /// Between the fork and the exec, so only calls that are safe there. An ignored signal stays ignored after an exec.
    static void LimitFiles(rlim_t largestFile) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = largestFile;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    bool ReadMore(Clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wanted{.fd = _output, .events = POLLIN};
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) return false;
        char piece[4096];
        const ssize_t count = read(_output, piece, sizeof piece);
        if (count > 0) _text.append(piece, count);
        return count > 0;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(_name + " " + what + ". Its output:\n" + _text);
    }

    std::string _name;
    pid_t _process = 0;
    int _input = -1;
    int _output = -1;
    std::string _text;
    std::size_t _seen = 0;
    rusage _usage{};
};

}  // namespace Testing
