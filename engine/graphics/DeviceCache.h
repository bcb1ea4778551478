#pragma once

#include <memory>

namespace engine {

/// The graphics device's copy of some geometry, texture or shader. It goes when the original does.
struct DeviceCache {
    struct Resource {
        virtual ~Resource() = default;
    };

    /// The original has changed.
    void Invalidate() { isCurrent = false; }

    std::unique_ptr<Resource> resource;
    bool isCurrent = false;
};

}  // namespace engine
