/*
 * Checks how the result of opening the save turns into a notice for the player. One group of tests
 * takes the mapping alone: a store status gives a text key, and the keys are then looked up in the
 * shipped localization tables. The other group builds the notice under a canvas and follows it
 * through display, dismissal by its button and the rebuilding of the screen. Dismissal outlives
 * the notice object, because a later build on another canvas returns null once one notice has been
 * dismissed.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "PromotionFixture.h"
#include "engine/ui/Button.h"
#include "localization/KeyTextLocalizer.h"
#include "platform/StoreStatus.h"
#include "ui/SaveWarning.h"

namespace qb::promotest {
namespace {

using platform::StoreCondition;
using platform::StoreStatus;

// The set-aside detail stays empty, so the tests vary just the condition and whether a save was
// loaded.
StoreStatus StatusOf(StoreCondition condition, bool loaded = true) {
    return StoreStatus{.condition = condition, .loaded = loaded, .setAside = {}};
}

// What the player is told for each way opening the save can end.
TEST(SaveWarningKeys, EachConditionTheSessionDoesNotSaveAsUsualHasItsText) {
    struct Case {
        StoreCondition condition;
        bool loaded;
        const char* key;
    };
    const Case cases[] = {
        {StoreCondition::Saving, true, ""},
        {StoreCondition::Saving, false, ""},          // a first start: nothing to tell
        {StoreCondition::JournalSetAside, true, ""},  // the save itself opened as it was
        {StoreCondition::SetAside, false, "save_set_aside"},
        {StoreCondition::ReadOnly, true, "save_read_only"},
        {StoreCondition::ReadOnly, false, "save_read_only"},
        {StoreCondition::DiskFull, true, "save_disk_full"},
        {StoreCondition::DiskFull, false, "save_disk_full"},
        {StoreCondition::InUse, true, "save_in_use"},
        {StoreCondition::Unavailable, false, "save_unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ConditionName(c.condition));
        // Both loaded values are listed for Saving, ReadOnly and DiskFull, which pins that the key
        // for these does not depend on whether a save was loaded.
        EXPECT_EQ(SaveWarning::KeyFor(StatusOf(c.condition, c.loaded)), c.key);
        // Exactly the sessions that do not save, and a save set aside, are told.
        const bool told = !std::string(c.key).empty();
        // A second check, independent of the key texts: the table has to agree with the status's
        // own Saving(). SetAside is named separately because the player is told about it whatever
        // Saving() says.
        EXPECT_EQ(told, !StatusOf(c.condition).Saving() || c.condition == StoreCondition::SetAside);
    }
}

// UTF-8 characters, not bytes.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    // A UTF-8 continuation byte has the top bits 10, so masking with 0xC0 leaves 0x80 and the byte
    // is not counted. For "é", stored as C3 A9, C3 gives C0 and counts, A9 gives 80 and does not,
    // so the result is 1.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Every shipped language has each text; the tables with their own translations do not show
// the English one.
TEST(SaveWarningKeys, EveryLanguageTableHoldsTheTexts) {
    std::ifstream in(std::filesystem::path(QB_SOURCE_DIR) / "assets/data/LocalizeDataAsset.json");
    const nlohmann::json asset = nlohmann::json::parse(in);
    const auto& tables = asset.at("localize");
    ASSERT_EQ(tables.size(), asset.at("langName").size());
    // Positions in the "localize" array of the tables with their own translations. The other
    // tables must repeat the text of table 0 exactly, so translating one of them means adding its
    // index here.
    const std::set<std::size_t> translated = {2, 3, 4, 5, 9, 10};
    const char* keys[] = {"save_read_only", "save_disk_full", "save_in_use", "save_set_aside",
                          "save_unavailable"};
    // The first entry with the key wins. A missing key gives an empty string, so an absent text
    // and a blank one fail the same check below.
    auto valueIn = [](const nlohmann::json& table, const std::string& key) {
        for (const auto& entry : table.at("list"))
            if (entry.at("Key") == key)
                return entry.at("Value").get<std::string>();
        return std::string();
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (const char* key : keys) {
            SCOPED_TRACE(std::to_string(t) + " " + key);
            const std::string value = valueIn(tables[t], key);
            EXPECT_FALSE(value.empty());
            EXPECT_LE(Characters(value), 100u);  // short enough for three lines of the card
            if (translated.count(t))
                EXPECT_NE(value, valueIn(tables[0], key));
            else
                EXPECT_EQ(value, valueIn(tables[0], key));
        }
    }
}

class SaveWarningTest : public PromotionFixture {
protected:
    engine::GameObject* screen_ = MakeCanvas("Stage");
};

TEST_F(SaveWarningTest, NothingIsAddedWhileTheSessionSaves) {
    for (StoreCondition condition : {StoreCondition::Saving, StoreCondition::JournalSetAside}) {
        // Besides the null result, the canvas is searched by name, so a notice that was created
        // and then not returned would be caught too.
        EXPECT_EQ(SaveWarning::Build(screen_, StatusOf(condition)), nullptr);
        EXPECT_EQ(screen_->Find(SaveWarning::kObjectName), nullptr);
    }
}

TEST_F(SaveWarningTest, ANoticeShowsTheReasonAndItsOkButtonDismissesIt) {
    SaveWarning* warning = SaveWarning::Build(screen_, StatusOf(StoreCondition::InUse));
    ASSERT_NE(warning, nullptr);
    Step();
    engine::GameObject* root = screen_->Find(SaveWarning::kObjectName);
    // Ties the object found by name to the one Build returned, so the later checks on root are
    // about this notice.
    ASSERT_EQ(root, &warning->Object());
    EXPECT_TRUE(root->ActiveInHierarchy());
    engine::GameObject* text = engine_.FindByName("saveWarningText");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetComponent<KeyTextLocalizer>(), nullptr);
    EXPECT_EQ(text->GetComponent<KeyTextLocalizer>()->Key(), "save_in_use");
    ASSERT_NE(warning->_okButton, nullptr);
    EXPECT_EQ(&warning->_okButton->Object(), engine_.FindByName("saveWarningOk"));

    warning->_okButton->Click();
    Step();
    // The same root pointer is read after the click: dismissing switches the object off and leaves
    // it in place.
    EXPECT_FALSE(root->ActiveInHierarchy());
}

// The stage screen is built again when it reloads: a dismissed notice stays away for the run.
TEST_F(SaveWarningTest, OnceDismissedItStaysAwayForTheRun) {
    SaveWarning* first = SaveWarning::Build(screen_, StatusOf(StoreCondition::ReadOnly));
    ASSERT_NE(first, nullptr);
    engine::GameObject* again = MakeCanvas("StageAgain");
    // Not dismissed yet: a rebuilt screen shows it again.
    SaveWarning* second = SaveWarning::Build(again, StatusOf(StoreCondition::ReadOnly));
    ASSERT_NE(second, nullptr);
    // The second notice is dismissed, not the first, and the third build is still refused: the
    // memory belongs to the run and not to one notice or canvas.
    second->Dismiss();
    engine::GameObject* third = MakeCanvas("StageThird");
    EXPECT_EQ(SaveWarning::Build(third, StatusOf(StoreCondition::ReadOnly)), nullptr);
    EXPECT_EQ(third->Find(SaveWarning::kObjectName), nullptr);
}

TEST_F(SaveWarningTest, NoScreenIsNoNotice) {
    // DiskFull has a text of its own, so the null result here comes from the absent screen and not
    // from the condition.
    EXPECT_EQ(SaveWarning::Build(nullptr, StatusOf(StoreCondition::DiskFull)), nullptr);
}

}  // namespace
}  // namespace qb::promotest
