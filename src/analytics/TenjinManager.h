#pragma once

#include <memory>
#include <string>

#include "core/SingletonComponent.h"

namespace qb {

// Connects the attribution service once the mediation SDK has initialised, and again at every
// resume. Lives for the whole run.
class TenjinManager : public SingletonComponent<TenjinManager> {
public:
    static void SendCustomEvent(const std::string& name);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ConnectWhenSdkReady();
    // Tells a pending SDK callback whether this component still lives.
};

}  // namespace qb
