/*
 * A plain colour value held as four floats, with helpers to build, blend and convert it.
 * Components are not clamped when set or blended; only the conversion to bytes limits them.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour with components in [0, 1]; tweens interpolate it component by component.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White with zero alpha, so a blend from here to White changes alpha alone.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA style authoring helper.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b = 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr std::uint8_t R8() const { return ToByte(r); }
    constexpr std::uint8_t G8() const { return ToByte(g); }
    constexpr std::uint8_t B8() const { return ToByte(b); }
    constexpr std::uint8_t A8() const { return ToByte(a); }

private:
    static constexpr std::uint8_t ToByte(float v) {
        // Clamping comes before the cast, and adding 0.5 rounds to the nearest: 0.5 becomes 127.5
        // + 0.5 = 128.
        return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
    }
};

}  // namespace engine
