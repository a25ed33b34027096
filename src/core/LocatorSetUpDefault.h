#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/LocatorSetUpBase.h"

namespace qb {

// The game's set-up: the merge ad service, then the remote-service initialiser. Both slots are
// filled by the application with whatever implementations it builds; each service is registered
// under the type it was given as.
class LocatorSetUpDefault : public LocatorSetUpBase {
public:
    template <class TAd>
    void SetAd(std::shared_ptr<TAd> ad) {
        _ad = Slot(std::move(ad));
    }
    template <class TFirebaseInit>
    void SetFirebaseInit(std::shared_ptr<TFirebaseInit> firebaseInit) {
        _firebaseInit = Slot(std::move(firebaseInit));
    }

    // Ad service first, so it is initialised before the remote-service initialiser.
    void OnInitialize() override;

private:
    using Registration = std::function<void()>;

    template <class T>
    static Registration Slot(std::shared_ptr<T> service) {
        if (!service)
            return {};
        return [service = std::move(service)] { RegisterService<T>(service); };
    }
    static void Run(const Registration& registration, const char* what);

    Registration _ad;
    Registration _firebaseInit;
};

}  // namespace qb
