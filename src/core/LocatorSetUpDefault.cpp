#include "core/LocatorSetUpDefault.h"

#include <string>

#include "core/ED.h"

namespace qb {

void LocatorSetUpDefault::OnInitialize() {
    Run(_ad, "ad service");
    Run(_firebaseInit, "remote-service initialiser");
}

void LocatorSetUpDefault::Run(const Registration& registration, const char* what) {
    // An empty slot leaves that service unresolved (callers test for nothing); the other one
    // still registers.
    if (!registration) {
        ED::LogError(std::string("LocatorSetUpDefault: no ") + what + " was given; not registered");
        return;
    }
    registration();
}

}  // namespace qb
