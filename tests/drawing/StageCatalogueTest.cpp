#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "config/RemoteConfigDataStore.h"
#include "drawing/AcceptanceRule.h"
#include "drawing/ImageSet.h"
#include "drawing/StageCaption.h"
#include "drawing/StageModels.h"
#include "drawing/UniqueObject.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"

namespace drawingtest {
namespace {

using Verdict = qb::AcceptanceRule::Verdict;

// The first `share` of a polyline's length.
std::vector<engine::Vec2> Prefix(const std::vector<engine::Vec2>& line, float share) {
    float total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        total += engine::Vec2::Distance(line[i - 1], line[i]);
    float left = total * share;
    std::vector<engine::Vec2> out{line.front()};
    for (std::size_t i = 1; i < line.size() && left > 0; ++i) {
        const float d = engine::Vec2::Distance(line[i - 1], line[i]);
        out.push_back(d <= left ? line[i] : engine::Vec2::Lerp(line[i - 1], line[i], left / d));
        left -= d;
    }
    return out;
}

// The first half of the line drawn along and back again: the answer's length over the answer,
// but only half its size.
std::vector<engine::Vec2> ThereAndBack(const std::vector<engine::Vec2>& line) {
    std::vector<engine::Vec2> out = Sampled(Prefix(line, 0.5f), 8);
    for (std::size_t i = out.size() - 1; i-- > 0;)
        out.push_back(out[i]);
    return out;
}

// Every stage the level list can reach, built in the real stage content; each stroke goes through
// the real drawer and is judged by the acceptance rule with the stage's own ranges.
class StageCatalogueTest : public PointerTest {
protected:
    StageCatalogueTest() {
        // The remote values the drawer reads stay at their defaults, as before a fetch; with a
        // store to answer, each read does not search the whole scene for one.
        engine.CreateObject("RemoteConfigDataStore")->AddComponent<qb::RemoteConfigDataStore>();
        engine::GameObject* root = qb::UniqueObject::Build(nullptr);
        content = root->GetComponent<qb::UniqueObject>();
        Record(*qb::LineDrawer::Singleton());
        Step();
    }

    const std::vector<qb::ImageSetModel>& Models() const {
        return content->stageModels->imageSetModels;
    }
    const qb::ImageSetModel* Find(int id) const {
        for (const auto& m : Models())
            if (m.Id == id)
                return &m;
        return nullptr;
    }

    // The verdict on a stroke through picture-local points on stage `model`: drawn a move a
    // frame as a finger draws, or, `atOnce`, with every event of the stroke in one frame (the
    // drawer measures event by event, so the result is the same; the suite runs faster).
    Verdict Judge(const qb::ImageSetModel& model, const std::vector<engine::Vec2>& local,
                  bool atOnce = false) {
        content->imageSet->Init(model);
        Step();
        results.clear();
        std::vector<engine::Vec2> canvas;
        for (engine::Vec2 p : local)
            canvas.push_back(OnCanvas(p));
        if (atOnce) {
            engine.Events().QueuePointer({engine::PointerPhase::Down, canvas.front(), 0});
            for (std::size_t i = 1; i < canvas.size(); ++i)
                engine.Events().QueuePointer({engine::PointerPhase::Move, canvas[i], 0});
            engine.Events().QueuePointer({engine::PointerPhase::Up, canvas.back(), 0});
            Step(2);
        } else {
            Stroke(canvas);
        }
        EXPECT_EQ(results.size(), 1u);
        if (results.empty())
            return Verdict::CorrectRate;
        const qb::ImageSet& set = *content->imageSet;
        last = results.back();
        return qb::AcceptanceRule::Check(last, qb::AcceptanceRule::kDefaultCorrectRateBorder,
                                         set.DistanceRange, set.WidthRange, set.HeightRange);
    }

    qb::UniqueObject* content = nullptr;
    qb::DrawResult last;
};

TEST_F(StageCatalogueTest, TheAuthoredFileLoadsWithoutAnErrorOrAMissingTranslation) {
    const std::optional<nlohmann::json> doc = engine.Assets().LoadData(qb::StageModels::kAssetName);
    ASSERT_TRUE(doc.has_value());
    const auto result = qb::StageModels::FromJson(*doc, "data/StageModels.json");
    EXPECT_EQ(result.models.size(), 200u);
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_TRUE(result.captionErrors.empty()) << result.captionErrors.front();
}

TEST_F(StageCatalogueTest, EveryIdOfTheDefaultLevelListHasItsOwnStage) {
    const std::vector<int>& ids = qb::RemoteConfigDataStore::DefaultStageIdList();
    ASSERT_EQ(ids.size(), 200u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 200u) << "the list repeats an id";
    EXPECT_EQ(Models().size(), 200u);
    for (int id : ids)
        EXPECT_NE(Find(id), nullptr) << "stage " << id << " would fall back to another stage";
}

TEST_F(StageCatalogueTest, EveryStageHasItsCaptionsAreaLineAndRanges) {
    for (const qb::ImageSetModel& m : Models()) {
        SCOPED_TRACE("stage " + std::to_string(m.Id));
        // Both captions in every language the game ships, each its own text: no language
        // falls back to the English.
        for (std::size_t i = 0; i < qb::kCaptionLanguageCount; ++i) {
            const auto language = static_cast<qb::CaptionLanguage>(i);
            SCOPED_TRACE(qb::CaptionLanguageCode(language));
            for (const qb::CaptionTexts* texts : {&m.telopBeforeTexts, &m.telopAfterTexts}) {
                EXPECT_FALSE((*texts)[language].empty());
                if (language != qb::CaptionLanguage::English) {
                    EXPECT_NE((*texts)[language], (*texts)[qb::CaptionLanguage::English]);
                }
            }
        }
        // The content was built on an English device.
        for (engine::GameObject* caption : {m.TelopBefore, m.TelopAfter}) {
            ASSERT_NE(caption, nullptr);
            const qb::CaptionTexts& texts =
                caption == m.TelopBefore ? m.telopBeforeTexts : m.telopAfterTexts;
            EXPECT_EQ(caption->GetComponent<engine::Text>()->text,
                      texts[qb::CaptionLanguage::English]);
        }
        EXPECT_FALSE(m.answerRects.empty());
        EXPECT_GE(m.answerLinePoints.size(), 2u);
        ASSERT_NE(m.AnswerArea, nullptr);
        ASSERT_NE(m.AnswerLine, nullptr);
        EXPECT_GT(m.DistanceRange.Min, 0.0f) << "a tap would pass the length test";
        for (const qb::RangeFloat* r : {&m.DistanceRange, &m.WidthRange, &m.HeightRange})
            EXPECT_LT(r->Min, r->Max);
        EXPECT_TRUE(engine.Assets().Resolve(qb::ImageSet::GetPathOfMainSpritesBefore(m.Id)));
        EXPECT_TRUE(engine.Assets().Resolve(qb::ImageSet::GetPathOfMainSpritesAfter(m.Id)));
    }
}

// Each stage against its own answer and three strokes a player gets wrong: stopping halfway
// (too short), drawing beside the gap (off the area) and going over the first half twice (the
// right length over the right place, the wrong shape).
TEST_F(StageCatalogueTest, EachAnswerLineSolvesItsStageAndWrongStrokesDoNot) {
    for (const qb::ImageSetModel& m : Models()) {
        SCOPED_TRACE("stage " + std::to_string(m.Id));
        const std::vector<engine::Vec2>& line = m.answerLinePoints;
        EXPECT_EQ(Judge(m, Sampled(line, 8)), Verdict::Accepted) << qb::DrawResultToString(last);
        EXPECT_EQ(Judge(m, Sampled(Prefix(line, 0.4f), 8), true), Verdict::Distance)
            << "too short: " << qb::DrawResultToString(last);
        const std::vector<engine::Vec2> beside = AnswerLineMovedOffArea(m);
        ASSERT_FALSE(beside.empty()) << "no room beside the answer";
        EXPECT_EQ(Judge(m, beside, true), Verdict::CorrectRate)
            << "off the area: " << qb::DrawResultToString(last);
        const Verdict shape = Judge(m, ThereAndBack(line), true);
        EXPECT_TRUE(shape == Verdict::Width || shape == Verdict::Height)
            << "wrong shape: " << qb::AcceptanceRule::Name(shape) << " "
            << qb::DrawResultToString(last);
    }
}

}  // namespace
}  // namespace drawingtest
