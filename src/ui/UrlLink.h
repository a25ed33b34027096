#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace platform {
class UrlOpener;
}

namespace qb {

// A button that opens a web address. A click opens `_url` through the system's opener and
// then tells OnClickLink's listeners (a follow link that pays on its first tap).
//
// An address the opener refuses (not http or https, or no opener at all) is logged and the
// listeners are not told: nothing was opened, so nothing may be paid for it.
class UrlLink : public engine::Component {
public:
    std::string _url;
    engine::Signal<> OnClickLink;

    void SetUrlOpener(platform::UrlOpener* opener) { opener_ = opener; }
    // What a click does; true when the address was opened.
    bool Open();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::UrlOpener* opener_ = nullptr;
    std::uint64_t clickListener_ = 0;
};

}  // namespace qb
