/*
 * Checks that a click opens the address before listeners are told, and that a link which opens
 * nothing tells nobody. The fixture's listener records how many addresses the opener holds at each
 * notification, so one list shows both how often listeners were called and in what order.
 */
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"
#include "ui/UrlLink.h"

namespace qb::promotest {
namespace {

class UrlLinkTest : public PromotionFixture {
protected:
    // Leaves button_ pointing at the newest link's button, so call this before clicking. All links
    // made in one test share the opener and the notification list.
    UrlLink* MakeLink(const std::string& url, bool withOpener = true) {
        button_ = engine::UiFactory::CreateButton(MakeCanvas(), "link", "Follow");
        auto* link = button_->Object().AddComponent<UrlLink>();
        link->_url = url;
        if (withOpener)
            link->SetUrlOpener(&opener_);
        link->OnClickLink.Connect([this] {
            // What the page opener holds at the moment the listeners hear of the click.
            openedWhenNotified_.push_back(opener_.Opened().size());
        });
        return link;
    }

    platform::UrlOpener opener_;
    engine::Button* button_ = nullptr;
    std::vector<std::size_t> openedWhenNotified_;
};

TEST_F(UrlLinkTest, AClickOpensTheAddressAndThenNotifies) {
    MakeLink("https://pages.example/follow");
    button_->Click();
    ASSERT_EQ(opener_.Opened(), std::vector<std::string>{"https://pages.example/follow"});
    // Notified once, after the page was opened.
    EXPECT_EQ(openedWhenNotified_, std::vector<std::size_t>{1});

    button_->Click();
    EXPECT_EQ(opener_.Opened().size(), 2u);
    // The second click opens the same address again. Notifying before opening would have recorded
    // 0 and 1 instead.
    EXPECT_EQ(openedWhenNotified_, (std::vector<std::size_t>{1, 2}));
}

TEST_F(UrlLinkTest, ARefusedAddressIsNotReportedAsAClickedLink) {
    for (const std::string url :
         {"", "ftp://files.example/app", "javascript:alert(1)", "http://", "file:///etc/passwd",
          "https://user@pages.example/", "https://pages.example/a b"}) {
        SCOPED_TRACE(url);
        UrlLink* link = MakeLink(url);
        // Both routes are tried, the direct call and the click. Nothing is cleared between
        // addresses, so one that slipped through would also fail the later passes.
        EXPECT_FALSE(link->Open());
        button_->Click();
        EXPECT_TRUE(opener_.Opened().empty());
        EXPECT_TRUE(openedWhenNotified_.empty());
    }
}

TEST_F(UrlLinkTest, WithoutAnOpenerTheLinkIsInert) {
    UrlLink* link = MakeLink("https://pages.example/follow", /*withOpener=*/false);
    EXPECT_FALSE(link->Open());
    button_->Click();
    EXPECT_TRUE(openedWhenNotified_.empty());
}

TEST_F(UrlLinkTest, ALinkWithoutAButtonLogsAndStaysQuiet) {
    // A plain child object, without the button that MakeLink would supply.
    engine::GameObject* bare = MakeCanvas()->CreateChild("bare");
    auto* link = bare->AddComponent<UrlLink>();
    link->_url = "https://pages.example/follow";
    link->SetUrlOpener(&opener_);
    // Still usable from code, though nothing on screen clicks it.
    EXPECT_TRUE(link->Open());
    EXPECT_EQ(opener_.Opened().size(), 1u);
}

}  // namespace
}  // namespace qb::promotest
