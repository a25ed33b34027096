#pragma once

namespace platform {

// Stand-in for the device's "can I reach the network, and how". A desktop is taken to be on a
// local network; tests and the driver set what the device reports, so the offline paths of
// the game can be seen without pulling a cable.
class NetworkReachability {
public:
    enum class State {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2
    };

    NetworkReachability() = default;
    ~NetworkReachability();
    NetworkReachability(const NetworkReachability&) = delete;
    NetworkReachability& operator=(const NetworkReachability&) = delete;

    State Current() const { return state_; }
    void Set(State state) { state_ = state; }
    bool IsReachable() const { return state_ != State::NotReachable; }

    // The service the game's clients ask; nullptr until the application installs one (and
    // again once the installed one is destroyed).
    static void Install(NetworkReachability* service);
    static NetworkReachability* Installed();

private:
    State state_ = State::ReachableViaLocalAreaNetwork;
};

}  // namespace platform
