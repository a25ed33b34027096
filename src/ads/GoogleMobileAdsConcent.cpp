/*
 * Marks the object to survive scene loads if it has no parent, and answers a request with just a
 * log line.
 */
#include "ads/GoogleMobileAdsConcent.h"

#include "core/ED.h"
#include "engine/Engine.h"

namespace qb {

void GoogleMobileAdsConcent::SingletonAwake() {
    if (!Object().Parent())
        engine::Engine::Current().DontDestroyOnLoad(&Object());
}

void GoogleMobileAdsConcent::Request() {
    ED::Log("GoogleMobileAdsConcent: consent form not requested in this build");
}

}  // namespace qb
