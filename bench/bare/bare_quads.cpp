// The bare reference for the screen benchmark: a plain SDL2 program that copies as many
// textured quads as a screen draws, covering as many pixels in all, into the same
// 1080 x 1920 ARGB8888 software surface, with nothing of the game around it.
// `bench_bare_quads QUADS FRAMES [PIXELS]` prints one JSON line; without PIXELS each quad is
// 96 x 96.

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kDefaultSide = 96;

SDL_Texture* MakeSprite(SDL_Renderer* renderer, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    // A soft disc: a sprite with transparent corners, as most of the game's sprites have.
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2, dy = y - side / 2;
            const bool inside = dx * dx + dy * dy < (side / 2) * (side / 2);
            row[x] = inside ? 0xFFE8A04Cu : 0x00000000u;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    const int quads = argc > 1 ? std::clamp(std::atoi(argv[1]), 0, 100000) : 100;
    const int frames = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 10000) : 60;
    const double pixels = argc > 3 ? std::clamp(std::atof(argv[3]), 0.0, 1e9) : 0.0;
    // Square quads that cover the screen's drawn area between them.
    const int side =
        pixels > 0 && quads > 0
            ? std::clamp(static_cast<int>(std::lround(std::sqrt(pixels / quads))), 1, kWidth)
            : kDefaultSide;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    SDL_Texture* sprite = renderer ? MakeSprite(renderer, side) : nullptr;
    if (!sprite) {
        std::fprintf(stderr, "bare_quads: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<double> times;
    const int columns = std::max(1, kWidth / side);
    const int rows = std::max(1, kHeight / side);
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < quads; ++i) {
            const int cell = (i * 7 + f) % (columns * rows);
            const SDL_Rect dst{(cell % columns) * side, (cell / columns) * side, side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::printf(
        "{\"quads\":%d,\"side\":%d,\"frames\":%d,\"render_ms\":{\"median\":%.4f,"
        "\"p99\":%.4f}}\n",
        quads, side, frames, Percentile(times, 0.5), Percentile(times, 0.99));
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return 0;
}
