/*
 * Parses the options over a default content folder, then exits early or runs the program.
 */
#include "host/Options.h"
#include "host/Program.h"

int main(int argc, char** argv) {
    host::Options options{.contentFolder = SIGHTLINE_CONTENT};
    if (const std::optional<int> status = host::ParseOptions(argc, argv, SIGHTLINE_VERSION, options)) return *status;
    return host::RunProgram(options);
}
