#pragma once

#include <cmath>

namespace qb {

// A stroke sample: canvas position plus the drawer's depth.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static float Distance(const Vec3& a, const Vec3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    bool operator==(const Vec3&) const = default;
};

}  // namespace qb
