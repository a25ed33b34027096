/*
 * Keeps this object across scene loads by marking the topmost parent above it.
 */
#include "drawing/UniqueLoadObject.h"

#include "engine/Engine.h"

namespace qb {

void UniqueLoadObject::SingletonAwake() {
    engine::GameObject* root = &Object();
    while (root->Parent())
        root = root->Parent();
    engine::Engine::Current().DontDestroyOnLoad(root);
}

}  // namespace qb
