// The authored merge content: the loaders refuse bad data naming the file, the field and the
// reason, and every authored stage can be finished with the remote defaults the game ships.
#include <gtest/gtest.h>

#include <fstream>

#include "config/FirebaseRemoteConfigFetch.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "merge/ModelConfig.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeContentCheck.h"
#include "merge/model/MergeGameConstant.h"

using namespace qb;
using nlohmann::json;

namespace {

// The files are read from the source tree named by QB_SOURCE_DIR. A file that is missing or
// malformed makes json::parse throw, which fails the test at once instead of handing it an empty
// document.
json ReadAsset(const std::string& name) {
    std::ifstream in(std::string(QB_SOURCE_DIR "/assets/data/") + name + ".json");
    return json::parse(in);
}

// Parses all five files anew on each call, so a test may damage its own copy without affecting
// another test. Each field can also be reset to stand for a file that could not be read.
MergeContent::Documents ShippedDocuments() {
    MergeContent::Documents docs;
    docs.objectDatas = ReadAsset(ModelMergeObjectDatas::kAssetName);
    docs.otherObjectData = ReadAsset(ModelOtherObjectData::kAssetName);
    docs.lvSettings = ReadAsset(ModelMergeLvSettings::kAssetName);
    docs.mapObjects = ReadAsset(MapObjListScriptable::kAssetName);
    docs.objectSetting = ReadAsset(ModelMergeObjectSetting::kAssetName);
    return docs;
}

// Matches any part of a message, so an expectation may give only the telling words. It passes as
// long as one message matches; further errors in the list do not make it fail.
bool HasError(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& e : errors)
        if (e.find(text) != std::string::npos)
            return true;
    return false;
}

// Puts each message on its own line, for the text shown when an expectation fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

}  // namespace

// Loads the remote defaults once per test and keeps copies of the two values that decide whether a
// stage can be finished: the experience counts and the box patterns. Tests hand these to
// MergeContentCheck as arguments, so they can pass altered ones without touching
// MergeGameConstant.
class MergeContentTest : public ::testing::Test {
protected:
    MergeContentTest() {
        // The remote defaults, through the same path the game copies them by.
        std::shared_ptr<FirebaseRemoteConfigFetch> fetch =
            FirebaseRemoteConfigFetch::Load(engine_.Assets());
        // The order matters: the fetch is initialised before ModelConfig reads from it, and
        // GetValues has to run before the two copies below are taken from MergeGameConstant.
        fetch->Init();
        ModelConfig config(fetch);
        config.GetValues(true);
        lvupCounts_ = MergeGameConstant::MergeLvupCount();
        patterns_ = MergeGameConstant::MergeBoxPatternList();
    }

    // Initialised as a member, so the engine and its assets exist before the constructor body
    // loads the remote defaults from them.
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    // Indexed by level, which leaves index 0 without a level of its own: 11 entries hold the
    // counts for levels 1 to 10.
    std::vector<int> lvupCounts_;
    // Each pattern holds a level and one weight per pop kind; it applies up to and including that
    // level.
    std::vector<BoxPattern> patterns_;
};

TEST_F(MergeContentTest, TheShippedContentLoadsWithoutAProblem) {
    const MergeContent content = MergeContent::FromDocuments(ShippedDocuments());
    // Refused entries are reported in this list and left out of the content, so an empty list
    // means that everything authored was taken over.
    EXPECT_TRUE(content.errors.empty()) << Joined(content.errors);
    EXPECT_GE(content.lvSettings->LvSettings.size(), 10u);
    // The nine families, each with its source, four levels and its house, and need counts for
    // levels 0 to 4.
    const std::vector<std::string> families = content.objectDatas->MergeObjectKinds();
    EXPECT_EQ(families, (std::vector<std::string>{"Bag", "Shell", "Fishing", "Explore", "Object5",
                                                  "Object6", "Object7", "Object8", "Object9"}));
    for (const std::string& kind : families) {
        const ModelObjectData* d = content.objectDatas->GetSetting(kind);
        ASSERT_NE(d, nullptr) << kind;
        // The index into the sprite list is the object's level: 0 is the source, 1 to 4 are the
        // merge levels and 5 is the house. That makes six pictures, and SpriteOf(3) ends in "/3".
        EXPECT_EQ(d->ObjectSpriteList.size(), 6u) << kind;
        EXPECT_EQ(d->SpriteOf(3), "sprites/merge/" + kind + "/3");
        // Stops at 4 because the house at level 5 is the last step and the loader asks for no
        // count there.
        for (int lv = 0; lv <= 4; ++lv)
            EXPECT_GE(d->NeedCountOf(lv), 1) << kind << " level " << lv;
    }
    // These kinds are found by GetSetting just as the families are, but they must not count as
    // merge objects, or they would turn up in the family list compared above.
    for (const char* other : {"Worker", "Castle", "CastleAround", "CashChest", "Lock"}) {
        const ModelObjectData* d = content.objectDatas->GetSetting(other);
        ASSERT_NE(d, nullptr) << other;
        EXPECT_TRUE(d->IsOther()) << other;
        EXPECT_FALSE(d->IsMergeObject) << other;
    }
    // Water and land among the ground tiles.
    const auto& tiles = content.mapObjects->ObjList;
    // An assertion that ends the test, because the lines below index the list and would read past
    // its end if it were shorter.
    ASSERT_GT(tiles.size(), static_cast<std::size_t>(MapObjListScriptable::LandId));
    EXPECT_TRUE(tiles[MapObjListScriptable::LandId].IsPlaceable);
    EXPECT_EQ(tiles[MapObjListScriptable::LandId].Sprite, "sprites/merge/Ground/3");
    EXPECT_FALSE(tiles[1].IsPlaceable) << "water";
    EXPECT_EQ(tiles[1].Obj, "MergeWaterWood");
    for (const ModelMergeLvSetting& s : content.lvSettings->LvSettings) {
        EXPECT_GE(s.popKinds.size(), 4u) << "stage " << s.Lv;
        // One anchor per lock space. The loader also wants one list of relative cells for each
        // anchor.
        EXPECT_EQ(s.MergeLockPos->DataList.size(), 9u) << "stage " << s.Lv;
    }
}

// Runs the playability check over stages that the loader has already accepted. A stage can be well
// formed and still impossible to finish, which only CheckStage would notice.
TEST_F(MergeContentTest, EveryAuthoredStageCanBeFinished) {
    const MergeContent content = MergeContent::FromDocuments(ShippedDocuments());
    ASSERT_EQ(lvupCounts_.size(), 11u) << "levels 1 to 10 have a count; level 11 is the top";
    ASSERT_FALSE(patterns_.empty());
    // Stage levels count from 1 and run on past the authored list: with 10 stages the loop goes
    // from 1 to 20, and stage level 11 is the first stage met again.
    const int stages = static_cast<int>(content.lvSettings->LvSettings.size());
    // Each stage on its first pass, and the whole list once more as the world repeats (the
    // first stage then stands after the last one, with its house).
    for (int stageLv = 1; stageLv <= 2 * stages; ++stageLv) {
        const auto problems =
            MergeContentCheck::CheckStage(content, stageLv, lvupCounts_, patterns_);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
    // Needs the assets to look the pictures up, and covers the content as a whole, so it runs once
    // and not per stage.
    const auto pictures = MergeContentCheck::CheckPictures(content, engine_.Assets());
    EXPECT_TRUE(pictures.empty()) << Joined(pictures);
}

// Each case spoils one thing and leaves the rest as shipped, so the message found can be traced to
// that one change.
TEST_F(MergeContentTest, TheCheckFindsWhatKeepsAStageFromBeingFinished) {
    const MergeContent content = MergeContent::FromDocuments(ShippedDocuments());
    // The last lock opens at level 11: without a count for level 10 it never does.
    std::vector<int> shortCounts(lvupCounts_.begin(), lvupCounts_.end() - 1);
    // The shortened list ends at index 9, so looking up level 10 finds nothing.
    EXPECT_TRUE(HasError(MergeContentCheck::CheckStage(content, 1, shortCounts, patterns_),
                         "level 10 has no experience count"));
    // Patterns that never bring the fourth kind, on a stage with no source of it.
    std::vector<BoxPattern> threeKinds = {{999, {50, 30, 20, 0}}};
    // Both ways to the fourth kind have to go: its weight is 0 in the only pattern, and its
    // sources on the first stage become kind 0. Entries whose kind is the text "Other" never equal
    // 3 and stay as they are.
    MergeContent::Documents docs = ShippedDocuments();
    for (auto& entry : (*docs.lvSettings)["LvSettings"][0]["InitObjectSetting"]["DataList"])
        if (entry["kind"] == 3)
            entry["kind"] = 0;
    const MergeContent noSource = MergeContent::FromDocuments(docs);
    EXPECT_TRUE(HasError(MergeContentCheck::CheckStage(noSource, 1, lvupCounts_, threeKinds),
                         "goal kind 'Explore' never comes from a box"));
    // Weights that add up to 0 leave no kind to pick. The level 999 makes this one pattern cover
    // the whole stage.
    EXPECT_TRUE(HasError(MergeContentCheck::CheckStage(content, 1, lvupCounts_, {{999, {0, 0}}}),
                         "draws nothing"));
    // Five weights stand for kinds 0 to 4, while the first stage has four pop kinds, so the last
    // weight points past them.
    EXPECT_TRUE(HasError(
        MergeContentCheck::CheckStage(content, 1, lvupCounts_, {{999, {10, 10, 10, 10, 10}}}),
        "draws pop kind 4, which the stage does not have"));
    // Boxes of one object cannot fill the open cells the tutorial fills.
    MergeContent::Documents small = ShippedDocuments();
    (*small.lvSettings)["LvSettings"][0]["boxPopCount"] = json::array({1, 1, 1, 1});
    // Four counts for four pop kinds still satisfy the loader, so it is the playability check that
    // has to object.
    EXPECT_TRUE(HasError(MergeContentCheck::CheckStage(MergeContent::FromDocuments(small), 1,
                                                       lvupCounts_, patterns_),
                         "too few to fill"));
    // A picture that is not there.
    MergeContent::Documents missing = ShippedDocuments();
    (*missing.objectDatas)["Datas"][0]["ObjectSpriteList"][2] = "sprites/merge/Bag/nothing";
    // Index 2 of the sprite list is level 2's picture. The path is still proper text, so the fault
    // shows only when it is looked up among the assets.
    EXPECT_TRUE(HasError(
        MergeContentCheck::CheckPictures(MergeContent::FromDocuments(missing), engine_.Assets()),
        "Bag level 2: picture 'sprites/merge/Bag/nothing' does not exist"));
}

// Drives the loader through a table of damaged documents. The expected texts are matched as parts
// of a message, so some rows leave out the file name or the ending.
TEST_F(MergeContentTest, BadEntriesAreNamedByFileFieldAndReasonAndLeftOut) {
    struct Case {
        // Takes the documents by reference, since the damage has to reach the copy that is loaded
        // afterwards.
        std::function<void(MergeContent::Documents&)> damage;
        std::string error;
    };
    // The numbers in the messages are list positions counted from 0, so LvSettings[1] is the
    // second stage in the file.
    const std::vector<Case> cases = {
        {[](auto& d) {
             (*d.objectDatas)["Datas"][0]["NeedCount"] = json::array({5, 2});
         },
         "data/ModelMergeObjectDatas.json: Datas[0].NeedCount: a merge family needs counts for "
         "levels 0 to 4; entry left out"},
        {[](auto& d) { (*d.objectDatas)["Datas"][1]["NeedCount"][2] = 0; },
         "data/ModelMergeObjectDatas.json: Datas[1].NeedCount[2]: a need count is at least 1"},
        {[](auto& d) { (*d.objectDatas)["Datas"][2]["Kind"] = "Bag"; },
         "Datas[2].Kind: 'Bag' is listed twice"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][1]["Height"] = 40; },
         "data/ModelMergeLvSettings.json: LvSettings[1].Height: must be 3 to 16 rows; stage left "
         "out"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][0]["backColor"] = "green"; },
         "LvSettings[0].backColor: must be a colour"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][0]["boxPopCount"] = json::array({4}); },
         "LvSettings[0].boxPopCount: needs one count per pop kind"},
        {[](auto& d) {
             (*d.lvSettings)["LvSettings"][0]["InitObjectSetting"]["DataList"][0]["Pos"] =
                 json::array({6, 0});
         },
         "LvSettings[0].InitObjectSetting.DataList[0].Pos: [6, 0] lies outside the board"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][0]["MergeLockPos"]["DataList"].erase(0); },
         "LvSettings[0].MergeLockPos.LockRelativePos: needs one list of cells per anchor"},
        {[](auto& d) {
             (*d.lvSettings)["LvSettings"][0]["MergeLockPos"]["LockRelativePos"][1] =
                 (*d.lvSettings)["LvSettings"][0]["MergeLockPos"]["LockRelativePos"][0];
             (*d.lvSettings)["LvSettings"][0]["MergeLockPos"]["DataList"][1] =
                 (*d.lvSettings)["LvSettings"][0]["MergeLockPos"]["DataList"][0];
         },
         "which an earlier lock space covers"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][2]["popKinds"][1] = "Teapot"; },
         "LvSettings[2].popKinds[1]: 'Teapot' is not a merge family"},
        {[](auto& d) { (*d.lvSettings)["LvSettings"][0]["GoalObjectIndex"] = 9; },
         "LvSettings[0].GoalObjectIndex: must index the 4 goal pictures"},
        {[](auto& d) { (*d.mapObjects)["ObjList"][0]["IsPlaceable"] = false; },
         "data/MapObjListScriptable.json: ObjList[0].IsPlaceable: the plain ground must be "
         "placeable"},
        {[](auto& d) { (*d.objectSetting)["ObjectSettingList"][0]["addSettingList"][0] = "Fly"; },
         "data/ModelMergeObjectSetting.json: ObjectSettingList[0].addSettingList[0]: must be None"},
        {[](auto& d) { d.lvSettings.reset(); },
         "data/ModelMergeLvSettings.json: cannot be read; the mode plays one built-in stage"},
    };
    for (const Case& c : cases) {
        // Fresh documents for each case, so that damage from one row does not carry over into the
        // next.
        MergeContent::Documents docs = ShippedDocuments();
        c.damage(docs);
        const MergeContent content = MergeContent::FromDocuments(docs);
        EXPECT_TRUE(HasError(content.errors, c.error)) << c.error << "\ngot:\n"
                                                       << Joined(content.errors);
        // Whatever was refused, the mode still has stages and ground to play on.
        EXPECT_FALSE(content.lvSettings->LvSettings.empty());
        EXPECT_FALSE(content.mapObjects->ObjList.empty());
    }
}

TEST_F(MergeContentTest, ABadStageIsLeftOutAndTheOthersLoad) {
    MergeContent::Documents docs = ShippedDocuments();
    // Counted before the damage and from the file itself, so the test still holds when stages are
    // added.
    const std::size_t authored = (*docs.lvSettings)["LvSettings"].size();
    (*docs.lvSettings)["LvSettings"][3]["popKinds"] = "Bag";
    const MergeContent content = MergeContent::FromDocuments(docs);
    // Exactly one fewer: the refused stage takes none of its neighbours with it and does not stop
    // the loading.
    EXPECT_EQ(content.lvSettings->LvSettings.size(), authored - 1);
    EXPECT_TRUE(HasError(content.errors, "LvSettings[3].popKinds: must be a list; stage left out"));
}
