#pragma once

#include <string>

namespace test {

std::string RepositoryFolder();
std::string ContentFolder();
/// The `sightline` program of the same build.
std::string ProgramPath();

}  // namespace test
