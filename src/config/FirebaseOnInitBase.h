#pragma once

namespace qb {

// A step that runs once the remote-config store has fetched and the remote services are ready.
class FirebaseOnInitBase {
public:
    virtual ~FirebaseOnInitBase() = default;
    virtual void OnFirebaseInited() = 0;
};

}  // namespace qb
