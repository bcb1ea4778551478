#pragma once

#include <cstdint>

namespace native {

enum class NetworkStatus { NotReachable = 0, Reachable = 1 };

/// Whether the phone has a route to an address. Asking sends nothing.
class Reachability {
public:
    /// The wildcard address, 0.0.0.0, stands for the internet at large.
    static Reachability reachabilityForInternetConnection() { return reachabilityWithAddress(0); }
    static Reachability reachabilityWithAddress(std::uint32_t ipv4Address) { return Reachability(ipv4Address); }
    static bool isNetworkActive();

    NetworkStatus currentReachabilityStatus() const;

private:
    explicit Reachability(std::uint32_t ipv4Address) : address_(ipv4Address) {}

    std::uint32_t address_;
};

}  // namespace native
