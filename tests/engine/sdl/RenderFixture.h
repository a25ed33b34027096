/*
 * Gives each drawing test its own engine, headless renderer and temporary asset folder. A test
 * adds canvases whose probes call its lambdas, renders a frame and reads pixels back. The lambdas
 * run during Render and not when they are added, so anything they capture by reference must
 * outlive the last Render.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine::test {

// A component that draws whatever the test asks, so renderer tests need no real widgets.
class DrawProbe : public Component {
public:
    std::function<void(RenderContext&)> draw;
    // Runs after the object's children have drawn, so a clip or alpha pushed in `draw` can be
    // popped here.
    std::function<void(RenderContext&)> post;
    void OnRender(RenderContext& ctx) override {
        if (draw)
            draw(ctx);
    }
    void OnRenderPost(RenderContext& ctx) override {
        if (post)
            post(ctx);
    }
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
// Lets a failed comparison print the colours instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// A headless renderer over an engine whose assets live in a fresh temporary folder.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("qb_render_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name holds the process id and the test name, so parallel runs do not collide; a
        // leftover from an earlier process with the same id is cleared first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "sprites");
        engine_ = std::make_unique<Engine>(Engine::Config{.assetsRoot = root_});
        renderer_ = CreateHeadlessRenderer();
        ASSERT_NE(renderer_, nullptr);
        // InkedPixels counts whatever is not white, so it depends on this colour.
        renderer_->SetClearColor(Color::White());
    }
    // Teardown reverses SetUp: the renderer goes before the engine, and the folder last, when
    // neither is left to use it.
    void TearDown() override {
        frame_.reset();
        renderer_.reset();
        engine_.reset();
        std::filesystem::remove_all(root_);
    }

    // A canvas whose only object draws with `draw`.
    DrawProbe* AddCanvas(std::function<void(RenderContext&)> draw, int sortOrder = 0) {
        // The counter keeps names distinct: canvas0, canvas1 and so on.
        GameObject* obj = engine_->CreateObject("canvas" + std::to_string(canvases_++));
        obj->AddComponent<Canvas>()->sortOrder = sortOrder;
        auto* probe = obj->AddComponent<DrawProbe>();
        probe->draw = std::move(draw);
        return probe;
    }
    void WriteAsset(const std::string& relative, const std::string& content) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the method returns.
        std::ofstream(root_ / relative, std::ios::binary) << content;
    }
    void Render() { renderer_->RenderFrame(*engine_); }
    Rgba Pixel(float x, float y) {
        auto c = renderer_->ReadPixel({x, y});
        // No real channel is negative, so a failed read cannot match an expected colour.
        if (!c)
            return {-1, -1, -1, -1};
        return {c->R8(), c->G8(), c->B8(), c->A8()};
    }
    // Pixels in the canvas rectangle that differ from the clear colour (white).
    int InkedPixels(const Rect& area, int step = 1) {
        // A pixel that cannot be read counts as inked. `step` must be positive; with 10, a 400 by
        // 400 area is sampled at 1600 points.
        int n = 0;
        for (int y = static_cast<int>(area.y); y < area.y + area.h; y += step)
            for (int x = static_cast<int>(area.x); x < area.x + area.w; x += step)
                if (Pixel(static_cast<float>(x), static_cast<float>(y)) != Rgba{255, 255, 255, 255})
                    ++n;
        return n;
    }

    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    SurfacePtr frame_;
    int canvases_ = 0;
};

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

}  // namespace engine::test
