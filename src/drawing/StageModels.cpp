/*
 * Reads the puzzle's stage list from JSON and checks every field before a stage is let into the
 * game. LoadFromAssets fetches the document and hands it to FromJson, which has Entry build one
 * model per list item with the help of the small field readers. A reader that meets a bad field
 * throws FieldError, and FromJson catches it per stage, so one bad stage costs only itself. Faulty
 * caption translations take another path: they are collected as text, and the stage is kept.
 */
#include "drawing/StageModels.h"

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace qb {
namespace {

// A bad field: the message names the field; the caller adds the file.
struct FieldError : std::runtime_error {
    // The parts join into one line: a missing id in the third stage reads "stages[2].Id: missing",
    // and FromJson adds the file before it and "; stage left out" after it.
    FieldError(const std::string& field, const std::string& reason)
        : std::runtime_error(field + ": " + reason) {}
};

// Whole numbers and decimals both pass; true, null and a quoted "12" do not.
float Number(const nlohmann::json& j, const std::string& field) {
    if (!j.is_number())
        throw FieldError(field, "must be a number");
    const double v = j.get<double>();
    if (!std::isfinite(v))
        throw FieldError(field, "must be finite");
    return static_cast<float>(v);
}

// The check must come before entry[key], because reading an absent key from a const json is
// undefined. A key holding null counts as present and is left to the caller's type check. The
// result refers into `entry`, so it must not outlive the document.
const nlohmann::json& Required(const nlohmann::json& entry, const char* key,
                               const std::string& at) {
    if (!entry.contains(key))
        throw FieldError(at + "." + key, "missing");
    return entry[key];
}

// Only absence is excused for an optional text: it gives an empty string, while a value of the
// wrong type still fails the stage. An empty string is accepted, unlike in the translations.
std::string Text(const nlohmann::json& entry, const char* key, const std::string& at,
                 bool required) {
    if (!entry.contains(key)) {
        if (required)
            throw FieldError(at + "." + key, "missing");
        return {};
    }
    if (!entry[key].is_string())
        throw FieldError(at + "." + key, "must be a string");
    return entry[key].get<std::string>();
}

engine::Vec2 Point(const nlohmann::json& j, const std::string& field) {
    if (!j.is_array() || j.size() != 2)
        throw FieldError(field, "must be a point [x, y]");
    engine::Vec2 p{Number(j[0], field + "[0]"), Number(j[1], field + "[1]")};
    // The borders belong to the picture: [960, 0] is accepted and [960.5, 0] is refused.
    if (p.x < 0 || p.y < 0 || p.x > ImageSetModel::kPictureSize ||
        p.y > ImageSetModel::kPictureSize)
        throw FieldError(field, "lies outside the 960 x 960 picture");
    return p;
}

RangeFloat Range(const nlohmann::json& entry, const char* key, const std::string& at) {
    const std::string field = at + "." + key;
    const nlohmann::json& j = Required(entry, key, at);
    if (!j.is_object() || !j.contains("Min") || !j.contains("Max"))
        throw FieldError(field, "must be an object with Min and Max");
    // RangeFloat takes Max first and Min second; swapping the two would turn each range around.
    // Equal bounds are allowed and leave a single accepted value.
    RangeFloat r{Number(j["Max"], field + ".Max"), Number(j["Min"], field + ".Min")};
    if (r.Min < 0)
        throw FieldError(field, "Min must be at least 0");
    if (r.Min > r.Max)
        throw FieldError(field, "Min is greater than Max");
    return r;
}

std::vector<engine::Rect> Areas(const nlohmann::json& entry, const std::string& at) {
    const std::string field = at + ".answerArea";
    const nlohmann::json& list = Required(entry, "answerArea", at);
    if (!list.is_array() || list.empty())
        throw FieldError(field, "must be a non-empty list of rectangles");
    std::vector<engine::Rect> rects;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string f = field + "[" + std::to_string(i) + "]";
        const nlohmann::json& r = list[i];
        if (!r.is_object())
            throw FieldError(f, "must be an object {x, y, w, h}");
        engine::Rect rect;
        // Each key is paired with the field it fills, so all four share the same checks and an
        // error names the exact value, such as stages[0].answerArea[1].w.
        for (auto [key, out] : {std::pair{"x", &rect.x}, std::pair{"y", &rect.y},
                                std::pair{"w", &rect.w}, std::pair{"h", &rect.h}}) {
            if (!r.contains(key))
                throw FieldError(f + "." + key, "missing");
            *out = Number(r[key], f + "." + key);
        }
        if (rect.w <= 0 || rect.h <= 0)
            throw FieldError(f, "width and height must be positive");
        // The far edge is tested as well as the corner: x 900 with w 60 ends at 960 and fits,
        // while w 61 does not.
        if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > ImageSetModel::kPictureSize ||
            rect.y + rect.h > ImageSetModel::kPictureSize)
            throw FieldError(f, "reaches outside the 960 x 960 picture");
        rects.push_back(rect);
    }
    return rects;
}

// A single point would give no line to draw, so two are the least. One bad point refuses the whole
// stage.
std::vector<engine::Vec2> Line(const nlohmann::json& entry, const std::string& at) {
    const std::string field = at + ".answerLine";
    const nlohmann::json& list = Required(entry, "answerLine", at);
    if (!list.is_array() || list.size() < 2)
        throw FieldError(field, "needs at least 2 points");
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < list.size(); ++i)
        points.push_back(Point(list[i], field + "[" + std::to_string(i) + "]"));
    return points;
}

// English is absent because Entry reads it from the keys without a suffix and requires it. A new
// language has to be added here, or its captions are never read.
constexpr CaptionLanguage kTranslations[] = {CaptionLanguage::Spanish, CaptionLanguage::Russian,
                                             CaptionLanguage::German,  CaptionLanguage::French,
                                             CaptionLanguage::Chinese, CaptionLanguage::Japanese};

// The translations of both captions. One that is missing, not a string or empty is named in
// `problems` and left empty, so that language reads the English; the stage still loads.
void Translations(const nlohmann::json& entry, ImageSetModel& m,
                  std::vector<std::string>& problems) {
    for (CaptionLanguage language : kTranslations) {
        for (auto [base, texts] : {std::pair{"telopBefore", &m.telopBeforeTexts},
                                   std::pair{"telopAfter", &m.telopAfterTexts}}) {
            const std::string key = std::string(base) + CaptionSuffix(language);
            if (!entry.contains(key))
                problems.push_back(key + " missing");
            else if (!entry[key].is_string())
                problems.push_back(key + " must be a string");
            else if (entry[key].get_ref<const std::string&>().empty())
                problems.push_back(key + " is empty");
            else
                (*texts)[language] = entry[key].get<std::string>();
        }
    }
}

// The first bad field ends the reading, so a refused stage reports one error even if it has
// several. Caption problems gathered up to then are dropped with it, as the caller's list goes out
// of scope.
ImageSetModel Entry(const nlohmann::json& entry, const std::string& at,
                    std::vector<std::string>& captionProblems) {
    if (!entry.is_object())
        throw FieldError(at, "must be an object");
    ImageSetModel m;
    const nlohmann::json& id = Required(entry, "Id", at);
    // The type is tested first, so 5.0 is refused. The range is tested as long long, before the
    // value is cut down to int, so a huge id cannot wrap into a valid one.
    if (!id.is_number_integer() || id.get<long long>() < 1 || id.get<long long>() > 99999)
        throw FieldError(at + ".Id", "must be a whole number from 1 to 99999");
    m.Id = id.get<int>();
    m.title = Text(entry, "title", at, false);
    m.telopBeforeTexts[CaptionLanguage::English] = Text(entry, "telopBefore", at, true);
    m.telopAfterTexts[CaptionLanguage::English] = Text(entry, "telopAfter", at, true);
    Translations(entry, m, captionProblems);
    m.answerRects = Areas(entry, at);
    m.answerLinePoints = Line(entry, at);
    // A missing `nav` and an explicit null mean the same: navPoint keeps its default.
    if (entry.contains("nav") && !entry["nav"].is_null())
        m.navPoint = Point(entry["nav"], at + ".nav");
    m.DistanceRange = Range(entry, "distanceRange", at);
    m.WidthRange = Range(entry, "widthRange", at);
    m.HeightRange = Range(entry, "heightRange", at);
    return m;
}

}  // namespace

// Valid stages keep their order in the file, but a refused one leaves no gap, so stages[3] may end
// up as models[2]. The messages use the position in the file.
StageModels::LoadResult StageModels::FromJson(const nlohmann::json& doc,
                                              const std::string& origin) {
    LoadResult result;
    if (!doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array()) {
        result.errors.push_back(origin + ": stages: missing or not a list; no stages loaded");
        return result;
    }
    std::set<int> seen;
    const nlohmann::json& stages = doc["stages"];
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const std::string at = "stages[" + std::to_string(i) + "]";
        try {
            std::vector<std::string> captionProblems;
            ImageSetModel model = Entry(stages[i], at, captionProblems);
            // An id is taken only once its stage has passed Entry. If a broken stage and a later
            // good one share id 7, the good one loads; of two good ones the first is kept.
            if (!seen.insert(model.Id).second)
                throw FieldError(at + ".Id", "duplicate id " + std::to_string(model.Id));
            if (!captionProblems.empty()) {
                std::string list;
                for (const std::string& problem : captionProblems)
                    list += (list.empty() ? "" : ", ") + problem;
                result.captionErrors.push_back(origin + ": " + at + " (stage " +
                                               std::to_string(model.Id) + "): " + list +
                                               "; those captions show in English");
            }
            result.models.push_back(std::move(model));
        } catch (const FieldError& e) {
            result.errors.push_back(origin + ": " + e.what() + "; stage left out");
        }
    }
    return result;
}

// A file that cannot be read gives an empty list; otherwise the good stages are returned and each
// problem is logged as an error.
std::vector<ImageSetModel> StageModels::LoadFromAssets(const engine::Resources& resources) {
    const std::string origin = std::string("data/") + kAssetName + ".json";
    std::optional<nlohmann::json> doc = resources.LoadData(kAssetName);
    if (!doc) {
        engine::Log::Error(origin + ": cannot be read; the drawing puzzle has no stages");
        return {};
    }
    LoadResult result = FromJson(*doc, origin);
    for (const std::string& error : result.errors)
        engine::Log::Error(error);
    for (const std::string& error : result.captionErrors)
        engine::Log::Error(error);
    // The move is needed because `models` is a member of a local, not a local itself, and a plain
    // return would copy the whole list.
    return std::move(result.models);
}

}  // namespace qb
