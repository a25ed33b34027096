#include "ui/WaitDestory.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace qb {

void WaitDestory::Start() {
    // The routine belongs to the object, so it ends with it.
    Invoke(time, [this] { DestroyNow(); });
}

void WaitDestory::OnDisable() {
    DestroyNow();
}

void WaitDestory::DestroyNow() {
    // Destruction itself disables the object; it is already on its way then.
    if (!Object().IsDestroyed())
        Object().GetEngine().Destroy(&Object());
}

}  // namespace qb
