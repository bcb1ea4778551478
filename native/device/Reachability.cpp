/*
 * Turns the system's route flags into a yes or no: the static check builds an object for the
 * wildcard address and asks it for its status.
 */
#include "native/device/Reachability.h"

#include "system/DeviceInfo.h"

namespace native {

bool Reachability::isNetworkActive() {
    return reachabilityForInternetConnection().currentReachabilityStatus() != NetworkStatus::NotReachable;
}

NetworkStatus Reachability::currentReachabilityStatus() const {
    using namespace phone::ReachabilityFlags;
    // No flags become 0, which lacks `kReachable` and so means not reachable.
    const std::uint32_t flags = phone::DeviceInfo::Get().RouteTo(address_).value_or(0);
    const auto has = [flags](std::uint32_t any) { return (flags & any) != 0; };

    const bool connectsByItself = has(kConnectionOnDemand | kConnectionOnTraffic) && !has(kInterventionRequired);
    // A required connection that comes up on demand still counts, unless the user must step in;
    // with `kIsWWAN` it counts even then.
    const bool isUsable = !has(kConnectionRequired) || connectsByItself || has(kIsWWAN);
    return has(kReachable) && isUsable ? NetworkStatus::Reachable : NetworkStatus::NotReachable;
}

}  // namespace native
