/*
 * Turns up to five JSON documents into the content the merge mode runs on. Load fetches them and
 * hands them to FromDocuments, which reads them one after another, gathers the problems in a
 * single error list and puts a default in place of whatever came out null. The stage list comes
 * last because CrossCheck compares it with the object settings and the tiles, so both must be
 * settled by then. Load logs the list once the content is complete.
 */
#include "merge/model/MergeContent.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "merge/model/MergeGameObjctKind.h"
#include "merge/model/MergeJson.h"

namespace qb {
namespace {

std::string Origin(const char* asset) {
    return std::string("data/") + asset + ".json";
}

// One stage that works with the four sea families and nothing on its board: what the mode
// plays when no authored stage loaded.
std::shared_ptr<ModelMergeLvSettings> FallbackStages() {
    auto settings = std::make_shared<ModelMergeLvSettings>();
    ModelMergeLvSetting s;
    s.Lv = "1";
    s.backColor = engine::Color::Hex(0xCFE8D5);
    s.gridColor = engine::Color::Hex(0xB9DDA0);
    s.gridColor2 = engine::Color::Hex(0xA9D18E);
    // Position matters: a box pattern's weight at index k draws popKinds[k], and boxPopCount below
    // is read at the same index, so the two lists keep the same length.
    s.popKinds = {MergeGameObjctKind::Bag, MergeGameObjctKind::Shell, MergeGameObjctKind::Fishing,
                  MergeGameObjctKind::Explore};
    s.boxPopCount = {4, 4, 4, 4};
    s.Height = 8;
    // Nothing is placed on the first board, but these two settings objects must still exist:
    // CrossCheck follows both pointers.
    s.InitObjectSetting = std::make_shared<ModelMergeInitObject>();
    s.InitMapSetting = std::make_shared<MergeInitMap>();
    auto locks = std::make_shared<MergeLockPos>();
    for (int i = 0; i < 9; ++i) {  // one cell each over the top rows
        // i = 0 to 5 fills row 0 and i = 6 to 8 the first three columns of row 1; i = 7, for
        // example, gives {1, 1}. DataList and LockRelativePos grow together, so index i means the
        // same space in both.
        locks->DataList.push_back({i % 6, i / 6});
        locks->LockRelativePos.push_back({{0, 0}});
    }
    s.MergeLockPos = std::move(locks);
    settings->LvSettings.push_back(std::move(s));
    return settings;
}

std::shared_ptr<MapObjListScriptable> FallbackTiles() {
    auto tiles = std::make_shared<MapObjListScriptable>();
    // With a single entry, 0 is the one tile id in range, so CrossCheck reports a stage that names
    // tile 1 or higher.
    tiles->ObjList.push_back({"plain", "", "sprites/merge/Ground/0", true});
    return tiles;
}

// What one file's stages name from the other files: kinds with settings, tiles that exist.
void CrossCheck(const ModelMergeLvSettings& stages, const ModelMergeObjectDatas& datas,
                const MapObjListScriptable& tiles, std::vector<std::string>& errors) {
    // This step only reports: the stages are const here, so an entry with an unknown kind or tile
    // stays in the list.
    const std::string origin = Origin(ModelMergeLvSettings::kAssetName);
    for (std::size_t i = 0; i < stages.LvSettings.size(); ++i) {
        const ModelMergeLvSetting& s = stages.LvSettings[i];
        const std::string at = MergeJson::Index("LvSettings", i);
        for (std::size_t k = 0; k < s.popKinds.size(); ++k) {
            const ModelObjectData* d = datas.GetSetting(s.popKinds[k]);
            if (!d || !d->IsMergeObject)
                errors.push_back(origin + ": " + MergeJson::Index(at + ".popKinds", k) + ": '" +
                                 s.popKinds[k] + "' is not a merge family of " +
                                 Origin(ModelMergeObjectDatas::kAssetName));
        }
        const auto& objects = s.InitObjectSetting->DataList;
        for (std::size_t k = 0; k < objects.size(); ++k) {
            const std::string kind = objects[k].Kind();
            // Objects for which IsOther() holds need settings under their own name. The rest are
            // sources, which CheckStage resolves through popKinds, and a kind containing "House"
            // is exempt.
            if (objects[k].IsOther() && kind.find("House") == std::string::npos &&
                !datas.GetSetting(kind))
                errors.push_back(origin + ": " +
                                 MergeJson::Index(at + ".InitObjectSetting.DataList", k) +
                                 ".kindStr: '" + kind + "' has no settings in " +
                                 Origin(ModelMergeObjectDatas::kAssetName));
        }
        const auto& ground = s.InitMapSetting->DataList;
        // Tile ids are indexes into ObjList: with 3 tiles, 2 is the last valid id and 3 is
        // reported.
        for (std::size_t k = 0; k < ground.size(); ++k)
            if (ground[k].Kind >= static_cast<int>(tiles.ObjList.size()))
                errors.push_back(origin + ": " +
                                 MergeJson::Index(at + ".InitMapSetting.DataList", k) +
                                 ".Kind: tile " + std::to_string(ground[k].Kind) +
                                 " is not one of the " + std::to_string(tiles.ObjList.size()) +
                                 " tiles of " + Origin(MapObjListScriptable::kAssetName));
    }
}

}  // namespace

MergeContent MergeContent::FromDocuments(const Documents& docs) {
    MergeContent c;
    auto unreadable = [&](const char* asset, const char* what) {
        c.errors.push_back(Origin(asset) + ": cannot be read; " + what);
    };

    if (docs.objectDatas)
        c.objectDatas = ModelMergeObjectDatas::FromJson(
            *docs.objectDatas, Origin(ModelMergeObjectDatas::kAssetName), c.errors);
    else
        unreadable(ModelMergeObjectDatas::kAssetName, "objects are drawn empty");
    // Catches both an absent document and a reader that returned null, so later code can follow
    // the pointer. The two files below work the same way.
    if (!c.objectDatas)
        c.objectDatas = std::make_shared<ModelMergeObjectDatas>();

    if (docs.otherObjectData)
        c.otherObjectData = ModelOtherObjectData::FromJson(
            *docs.otherObjectData, Origin(ModelOtherObjectData::kAssetName), c.errors);
    else
        unreadable(ModelOtherObjectData::kAssetName, "no placed-object templates");
    if (!c.otherObjectData)
        c.otherObjectData = std::make_shared<ModelOtherObjectData>();

    if (docs.objectSetting)
        c.objectSetting = ModelMergeObjectSetting::FromJson(
            *docs.objectSetting, Origin(ModelMergeObjectSetting::kAssetName), c.errors);
    else
        unreadable(ModelMergeObjectSetting::kAssetName, "no object flags");
    if (!c.objectSetting)
        c.objectSetting = std::make_shared<ModelMergeObjectSetting>();

    std::shared_ptr<MapObjListScriptable> tiles;
    if (docs.mapObjects) {
        // This reader reports by throwing, while the others take the error list. A MergeFieldError
        // therefore costs the whole tile list, not one entry.
        try {
            tiles = std::make_shared<MapObjListScriptable>(
                MapObjListScriptable::FromJson(*docs.mapObjects));
        } catch (const MergeFieldError& e) {
            c.errors.push_back(Origin(MapObjListScriptable::kAssetName) + ": " + e.what() +
                               "; only the plain ground is used");
        }
    } else {
        unreadable(MapObjListScriptable::kAssetName, "only the plain ground is used");
    }
    if (!tiles)
        tiles = FallbackTiles();
    c.mapObjects = tiles;

    std::shared_ptr<ModelMergeLvSettings> stages;
    if (docs.lvSettings)
        stages = ModelMergeLvSettings::FromJson(*docs.lvSettings,
                                                Origin(ModelMergeLvSettings::kAssetName), c.errors);
    else
        unreadable(ModelMergeLvSettings::kAssetName, "the mode plays one built-in stage");
    if (stages && stages->LvSettings.empty()) {
        c.errors.push_back(Origin(ModelMergeLvSettings::kAssetName) +
                           ": LvSettings: no usable stage; the mode plays one built-in stage");
        // An empty list is treated like a missing one: clearing the pointer sends it to the same
        // default below, because the mode needs at least one stage.
        stages.reset();
    }
    if (!stages)
        stages = FallbackStages();
    // Has to follow the defaults above, since all three pointers are dereferenced here. A built-in
    // stage is checked like an authored one.
    CrossCheck(*stages, *c.objectDatas, *tiles, c.errors);
    c.lvSettings = stages;
    c.lvSettingsOld = stages;
    return c;
}

MergeContent MergeContent::Load(const engine::Resources& resources) {
    Documents docs;
    docs.objectDatas = resources.LoadData(ModelMergeObjectDatas::kAssetName);
    docs.otherObjectData = resources.LoadData(ModelOtherObjectData::kAssetName);
    docs.lvSettings = resources.LoadData(ModelMergeLvSettings::kAssetName);
    docs.mapObjects = resources.LoadData(MapObjListScriptable::kAssetName);
    docs.objectSetting = resources.LoadData(ModelMergeObjectSetting::kAssetName);
    MergeContent content = FromDocuments(docs);
    for (const std::string& e : content.errors)
        engine::Log::Error(e);
    return content;
}

}  // namespace qb
