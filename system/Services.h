#pragma once

#include <memory>

#include "system/Clients.h"
#include "system/Stores.h"

namespace phone {

/// The phone's services, as the bridges reach them. Here files answer for all of them, and nothing leaves the machine;
/// a port, or a test, puts others in their place.
struct Services {
    Services();
    static Services& Get();

    std::unique_ptr<CloudStore> Cloud;
    std::unique_ptr<UserDefaults> Defaults;
    std::unique_ptr<AnalyticsClient> Analytics;
    std::unique_ptr<CrashClient> Crashes;
    std::unique_ptr<ConversionClient> Conversions;
    std::unique_ptr<SocialKit> Social;
};

}  // namespace phone
