#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Listens to what the game posts to the audio manager. Make it after the scene has loaded; it brings the game's audio
/// prefab if the scene has not.
class SoundLog {
public:
    SoundLog();

    /// The events since the last call, parameters apart: "Click" for a play, and "Stop Click" and so on for the rest.
    std::vector<std::string> Take();
    /// The value last set since the last such call.
    std::optional<float> TakeParameter(const std::string& event, const std::string& parameter);

private:
    struct Heard {
        std::vector<std::string> events;
        std::map<std::pair<std::string, std::string>, float> parameters;
    };

    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace test
