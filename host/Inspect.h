#pragma once

#include <string>
#include <string_view>

namespace host {

/// The value of "OBJECT:Component.member.path" in the running scene, as a line of JSON. Throws when there is none.
std::string Inspect(std::string_view query);

}  // namespace host
