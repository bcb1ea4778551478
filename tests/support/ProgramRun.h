#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/Stage.h"

namespace test {

struct ProgramResult {
    int status = -1;  ///< 128 plus the signal, when one ended it
    std::string output;
    std::string errors;
};

/// The real program in a process of its own.
class ProgramRun {
public:
    explicit ProgramRun(const std::vector<std::string>& arguments);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void Signal(int signal) const;
    ProgramResult Wait();

private:
    TemporaryFolder streams_;
    pid_t process_ = 0;
};

inline ProgramResult RunProgram(const std::vector<std::string>& arguments) { return ProgramRun(arguments).Wait(); }

}  // namespace test
