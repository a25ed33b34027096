/*
 * Turns one authored stage entry into a ModelMergeLvSetting, throwing at the first field that
 * breaks a rule, so a caller gets a whole setting or none. The order of reading matters: the
 * height and the pop kinds come first, because the objects, ground and lock spaces are then
 * checked against them. Each of those tables is built locally, checked, and then moved into a
 * pointer to const that copies of the setting share.
 */
#include "merge/model/ModelMergeLvSetting.h"

#include <set>

#include "merge/model/MergeJson.h"

namespace qb {
namespace {

// Has to equal ModelMergeGame::lockNum, which sizes the LockState flags.
constexpr std::size_t kLockSpaces = 9;

// Relies on s.Height being read already; before that the default of 8 would decide. With a height
// of 8, [5, 7] passes while [6, 7] and [5, 8] throw.
void CheckInside(const ModelMergeLvSetting& s, GridPos p, const std::string& at) {
    if (!s.Contains(p))
        throw MergeFieldError(at, "[" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                      "] lies outside the board (6 x " + std::to_string(s.Height) +
                                      ")");
}

}  // namespace

ModelMergeLvSetting ModelMergeLvSetting::FromJson(const nlohmann::json& j, const std::string& at,
                                                  std::size_t goalCount) {
    using namespace MergeJson;
    Object(j, at);
    ModelMergeLvSetting s;
    s.Lv = String(j, "Lv", at, "");
    s.backColor = Color(Required(j, "backColor", at), Field(at, "backColor"));
    s.gridColor = Color(Required(j, "gridColor", at), Field(at, "gridColor"));
    s.gridColor2 = Color(Required(j, "gridColor2", at), Field(at, "gridColor2"));
    s.Height = Int(Required(j, "Height", at), Field(at, "Height"));
    // Settled before any position is read, since each bounds check below uses this height.
    if (s.Height < kMinHeight || s.Height > kMaxHeight)
        throw MergeFieldError(Field(at, "Height"), "must be " + std::to_string(kMinHeight) +
                                                       " to " + std::to_string(kMaxHeight) +
                                                       " rows");
    s.popKinds = StringList(Required(j, "popKinds", at), Field(at, "popKinds"));
    if (s.popKinds.empty())
        throw MergeFieldError(Field(at, "popKinds"), "needs at least one kind");
    for (std::size_t i = 0; i < s.popKinds.size(); ++i)
        if (s.popKinds[i].empty())
            throw MergeFieldError(Index(Field(at, "popKinds"), i), "must not be empty");
    s.boxPopCount = IntList(Required(j, "boxPopCount", at), Field(at, "boxPopCount"));
    // The lists are matched by index, so three kinds need exactly three counts; a missing one
    // would leave a kind without a box size.
    if (s.boxPopCount.size() != s.popKinds.size())
        throw MergeFieldError(Field(at, "boxPopCount"), "needs one count per pop kind");
    for (std::size_t i = 0; i < s.boxPopCount.size(); ++i)
        if (s.boxPopCount[i] < 1)
            throw MergeFieldError(Index(Field(at, "boxPopCount"), i), "a box holds at least 1");
    s.GoalObjectIndex = Int(Required(j, "GoalObjectIndex", at), Field(at, "GoalObjectIndex"));
    // The negative test comes first, so the unsigned comparison sees a real index. With 5
    // pictures, 0 to 4 pass; with none, each index is rejected.
    if (s.GoalObjectIndex < 0 || static_cast<std::size_t>(s.GoalObjectIndex) >= goalCount)
        throw MergeFieldError(Field(at, "GoalObjectIndex"),
                              "must index the " + std::to_string(goalCount) + " goal pictures");

    auto objects = std::make_shared<ModelMergeInitObject>();
    const std::string objectsAt = Field(at, "InitObjectSetting");
    objects->DataList =
        ModelMergeInitObject::ListFromJson(Required(j, "InitObjectSetting", at), objectsAt);
    for (std::size_t i = 0; i < objects->DataList.size(); ++i) {
        const auto& d = objects->DataList[i];
        const std::string e = Index(Field(objectsAt, "DataList"), i);
        CheckInside(s, d.Pos, Field(e, "Pos"));
        // A pop kind is an index into popKinds, so its limit depends on this stage: with two
        // kinds, 0 and 1 pass and 2 throws. Other entries are exempt because they carry their kind
        // as text.
        if (!d.IsOther() && static_cast<std::size_t>(d.kind) >= s.popKinds.size())
            throw MergeFieldError(Field(e, "kind"),
                                  "names pop kind " + std::to_string(static_cast<int>(d.kind)) +
                                      " of a stage with " + std::to_string(s.popKinds.size()));
    }
    s.InitObjectSetting = std::move(objects);

    const std::string mapAt = Field(at, "InitMapSetting");
    // This table is optional, unlike the objects and locks. Without the field a default
    // MergeInitMap is stored, so the pointer is set either way.
    auto map = std::make_shared<qb::MergeInitMap>(
        j.contains("InitMapSetting") ? qb::MergeInitMap::FromJson(j["InitMapSetting"], mapAt)
                                     : qb::MergeInitMap{});
    for (std::size_t i = 0; i < map->DataList.size(); ++i)
        CheckInside(s, map->DataList[i].Pos, Field(Index(Field(mapAt, "DataList"), i), "Pos"));
    s.InitMapSetting = std::move(map);

    const std::string locksAt = Field(at, "MergeLockPos");
    auto locks = std::make_shared<qb::MergeLockPos>(
        qb::MergeLockPos::FromJson(Required(j, "MergeLockPos", at), locksAt));
    // Has to precede the loop below, which reads indices 0 to 8 without checking the size again.
    if (locks->DataList.size() != kLockSpaces)
        throw MergeFieldError(
            Field(locksAt, "DataList"),
            "needs the 9 lock anchors, has " + std::to_string(locks->DataList.size()));
    // Shared by all nine lock spaces, so a cell belongs to at most one of them. If spaces 2 and 5
    // both cover [3, 4], the insert fails at 5 and the error names that later space.
    std::set<GridPos> covered;
    for (std::size_t i = 0; i < kLockSpaces; ++i) {
        const std::string e = Index(Field(locksAt, "LockRelativePos"), i);
        // The anchor gets its own bounds check, separate from the covered cells, and is not itself
        // added to the set here.
        CheckInside(s, locks->DataList[i], Index(Field(locksAt, "DataList"), i));
        for (const GridPos& cell : locks->CoveredCells(i)) {
            CheckInside(s, cell, e);
            if (!covered.insert(cell).second)
                throw MergeFieldError(e, "covers [" + std::to_string(cell.x) + ", " +
                                             std::to_string(cell.y) +
                                             "], which an earlier lock space covers");
        }
    }
    s.MergeLockPos = std::move(locks);
    return s;
}

}  // namespace qb
