#pragma once

#include "host/Options.h"

namespace host {

/// Wires the engine to the game, the window and the files, runs it to its end, and answers the exit status.
int RunProgram(const Options& options);

}  // namespace host
