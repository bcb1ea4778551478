/*
 * Starts the program as a child process with its two output streams sent to temporary files, then
 * reads them back with the exit status. Files, unlike pipes, cannot fill up and block the child
 * while the test is busy. A nonzero process_ is a child not yet reaped, which the destructor
 * kills.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/Paths.h"

namespace test {

ProgramRun::ProgramRun(const std::vector<std::string>& arguments) {
    std::string program = ProgramPath();
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Write has to create the file first, since the open flags lack O_CREAT.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams_.Write("output", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams_.Write("errors", "").c_str(), O_WRONLY, 0);
    const int error = posix_spawn(&process_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw engine::FileError("cannot start " + program);
}

ProgramRun::~ProgramRun() {
    if (process_ == 0) return;
    Signal(SIGKILL);
    waitpid(process_, nullptr, 0);
}

void ProgramRun::Signal(int signal) const {
    if (process_ != 0) kill(process_, signal);
}

ProgramResult ProgramRun::Wait() {
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), streams_.Read("output"),
            streams_.Read("errors")};
}

}  // namespace test
