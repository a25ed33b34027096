#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StageFlowFixture.h"
#include "config/RemoteConfigDataStore.h"
#include "drawing/ImageSet.h"
#include "drawing/StageExtras.h"
#include "drawing/StageManager.h"
#include "drawing/StageModels.h"
#include "engine/Engine.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Image.h"

namespace drawingtest {
namespace {

// The #ids an SVG refers to that it does not define, and any reference to outside it.
std::vector<std::string> MissingReferences(const std::string& svg) {
    std::set<std::string> defined;
    const std::regex id(R"re(\bid\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator();
         ++it)
        defined.insert((*it)[1]);
    std::vector<std::string> missing;
    const std::regex ref(R"re(url\(\s*([^)\s]*)\s*\)|href\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ref); it != std::sregex_iterator();
         ++it) {
        const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        if (target.empty() || target[0] != '#' || !defined.count(target.substr(1)))
            missing.push_back(target);
    }
    return missing;
}

// The whole game on a fresh install with the default level list, and nothing between levels
// but the coins: no interstitials, no ten-times offer, no panels, stories or page turns.
class StageLevelsTest : public StageFlowTest {
protected:
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"InterstitialFirstShow", 1000},
                {"Clear10xAdsFirstShow", -1}};
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (done())
                return true;
            StepSeconds(0.1f);
        }
        return done();
    }
};

// Every stage picture through the sprite cache the game draws with: it resolves, rasterises and
// covers its square, and refers to nothing it does not hold.
TEST_F(StageLevelsTest, EveryStagePictureLoadsWithTheGamesSpriteLoader) {
    const std::vector<qb::ImageSetModel> models =
        qb::StageModels::LoadFromAssets(Engine().Assets());
    ASSERT_EQ(models.size(), qb::RemoteConfigDataStore::DefaultStageIdList().size());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        engine::SpriteCache cache(renderer, 8u << 20);
        for (const qb::ImageSetModel& m : models) {
            for (const std::string& sprite : {qb::ImageSet::GetPathOfMainSpritesBefore(m.Id),
                                              qb::ImageSet::GetPathOfMainSpritesAfter(m.Id)}) {
                SCOPED_TRACE(sprite);
                const auto file = Engine().Assets().Resolve(sprite);
                ASSERT_TRUE(file);
                std::ifstream in(*file);
                std::stringstream text;
                text << in.rdbuf();
                EXPECT_EQ(MissingReferences(text.str()), std::vector<std::string>{});
                const auto loaded = cache.Get(Engine().Assets(), sprite, 96, 96, false);
                ASSERT_TRUE(loaded);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderClear(renderer);
                SDL_RenderCopy(renderer, loaded->texture, nullptr, nullptr);
                int opaque = 0;
                const auto* pixels = static_cast<const Uint32*>(target->pixels);
                for (int i = 0; i < 96 * 96; ++i)
                    opaque += (pixels[i] >> 24) == 0xFF;
                EXPECT_GT(opaque, 96 * 96 * 9 / 10) << "the picture should fill its square";
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// The solved picture is the player's reward: it must exist and show the change, not repeat the
// unsolved one. Both are drawn with the game's loader at the same small size and compared pixel by
// pixel; a pair that differs in fewer than one pixel in a thousand (a recoloured sparkle, a copied
// file) fails. The smallest real change among the stages, a microphone stand, is well above that.
TEST_F(StageLevelsTest, EverySolvedPictureExistsAndShowsAChangeFromTheUnsolvedOne) {
    constexpr int kSide = 96;
    constexpr int kClearlyDifferent = 48;  // per colour channel, out of 255
    const std::vector<qb::ImageSetModel> models =
        qb::StageModels::LoadFromAssets(Engine().Assets());
    ASSERT_FALSE(models.empty());
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        engine::SpriteCache cache(renderer, 8u << 20);
        const auto draw = [&](const std::string& sprite) {
            std::vector<Uint32> pixels;
            const auto loaded = cache.Get(Engine().Assets(), sprite, kSide, kSide, false);
            if (!loaded)
                return pixels;
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, loaded->texture, nullptr, nullptr);
            const auto* drawn = static_cast<const Uint32*>(target->pixels);
            pixels.assign(drawn, drawn + kSide * kSide);
            return pixels;
        };
        for (const qb::ImageSetModel& m : models) {
            SCOPED_TRACE("stage " + std::to_string(m.Id));
            const std::vector<Uint32> before = draw(qb::ImageSet::GetPathOfMainSpritesBefore(m.Id));
            const std::vector<Uint32> after = draw(qb::ImageSet::GetPathOfMainSpritesAfter(m.Id));
            if (before.empty() || after.empty()) {
                ADD_FAILURE() << (before.empty() ? "no unsolved picture" : "no solved picture");
                continue;
            }
            int changed = 0;
            for (int i = 0; i < kSide * kSide; ++i) {
                for (int shift : {0, 8, 16}) {
                    const int a = static_cast<int>((before[i] >> shift) & 0xFF);
                    const int b = static_cast<int>((after[i] >> shift) & 0xFF);
                    if (std::abs(a - b) > kClearlyDifferent) {
                        ++changed;
                        break;
                    }
                }
            }
            EXPECT_GE(changed, kSide * kSide / 1000) << "the solved picture shows no change";
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Levels 1 to 200 as the stage flow sets them up: each shows the stage the default list names
// and no stage comes twice. A sample of them, spread over the list, is then played through the
// flow with its stage's own answer line: solved, next pressed, the following level set up.
// (tools/playlevels.py plays all 200 through the game binary's driver.)
TEST_F(StageLevelsTest, LevelsOneToTwoHundredShowTwoHundredStagesAndTheirLinesClearThem) {
    Enter();
    Manager().SetExtras(qb::StageExtras{});
    const std::vector<int>& ids = qb::RemoteConfigDataStore::DefaultStageIdList();
    std::set<int> shown;
    for (int level = 1; level <= 200; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Manager().Init(level);
        const int id = Manager().stageId;
        EXPECT_EQ(id, ids[level - 1]);
        EXPECT_TRUE(shown.insert(id).second) << "stage " << id << " again";
        EXPECT_EQ(Manager().CurrentImageSet()->imgBefore->sprite,
                  qb::ImageSet::GetPathOfMainSpritesBefore(id));
    }
    EXPECT_EQ(shown.size(), 200u);
    for (int level : {1, 2, 3, 4, 8, 25, 50, 83, 100, 125, 150, 175, 199, 200}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Manager().Init(level);
        StepSeconds(0.2f);
        const int id = Manager().stageId;
        Solve();
        ASSERT_TRUE(StepUntil([this] { return Active("btnNext"); }, 3)) << "stage " << id;
        SendOk({{"cmd", "click"}, {"name", "btnNext"}});
        // The next level is set up once the coins have flown: its day shows.
        const std::string next = "Day " + std::to_string(level + 1);
        ASSERT_TRUE(StepUntil([this, &next] { return Text("dayText") == next; }, 10));
    }
    EXPECT_EQ(ClearedLevel(), 200);
}

}  // namespace
}  // namespace drawingtest
