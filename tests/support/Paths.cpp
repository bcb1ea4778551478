/*
 * Builds every path from two macros fixed when the tests are compiled.
 */
#include "tests/support/Paths.h"

namespace test {

std::string RepositoryFolder() { return SIGHTLINE_ROOT; }
std::string ContentFolder() { return RepositoryFolder() + "/content"; }
std::string ProgramPath() { return SIGHTLINE_PROGRAM; }

}  // namespace test
