/*
 * Starts the platform's dependency check on waking, if platform services exist, and ignores the
 * answer.
 */
#include "config/FirebaseIntializer.h"

#include "platform/PlatformServices.h"

namespace qb {

void FirebaseIntializer::Awake() {
    if (platform::PlatformServices::HasCurrent())
        platform::PlatformServices::Current().RemoteConfig().CheckDependenciesAsync([](bool) {});
}

}  // namespace qb
