/*
 * Runs a table of shape pairs through Overlaps and compares each answer with the expected one. The
 * six pairings of sphere, capsule and box each have a row that meets and a row that misses, and
 * the loop asks both ways round.
 */
#include "engine/physics/ColliderShape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColliderShapeTest, OverlapTableOfShapePairs) {
    using S = ColliderShape;
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    struct Case {
        const char* what;
        S a, b;
        bool overlaps;
    };
    // Box takes half extents: the face at x 1 is 0.9 from a sphere centre at 1.9, within radius 1.
    // Touching counts as overlap, as centres 2 apart with radii 1 + 1 show. The last row's boxes
    // overlap in x and y ranges (2.2 < 1 + 1.414), yet along the diagonal 3.11 exceeds 1.414 + 1.
    const Case cases[] = {
        {"spheres just touching", S::Sphere({0, 0, 0}, 1), S::Sphere({2, 0, 0}, 1), true},
        {"spheres apart", S::Sphere({0, 0, 0}, 1), S::Sphere({2.01f, 0, 0}, 1), false},
        {"sphere by capsule side", S::Capsule({0, 0, 0}, {0, 4, 0}, 0.5f),
         S::Sphere({1.4f, 2, 0}, 1), true},
        {"sphere above capsule cap", S::Capsule({0, 0, 0}, {0, 4, 0}, 0.5f),
         S::Sphere({0, 5.6f, 0}, 1), false},
        {"crossed capsules", S::Capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
         S::Capsule({0, 0.15f, -2}, {0, 0.15f, 2}, 0.1f), true},
        {"parallel capsules apart", S::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         S::Capsule({1.1f, 0, 0}, {1.1f, 2, 0}, 0.5f), false},
        {"sphere by box face", S::Box({0, 0, 0}, {1, 1, 1}, {}), S::Sphere({1.9f, 0, 0}, 1), true},
        {"sphere off box corner", S::Box({0, 0, 0}, {1, 1, 1}, {}), S::Sphere({1.8f, 1.8f, 0}, 1),
         false},
        {"sphere by turned box corner", S::Box({0, 0, 0}, {1, 1, 1}, turned),
         S::Sphere({2.3f, 0, 0}, 1), true},
        {"capsule lying across a box top", S::Box({0, 0, 0}, {5, 0.5f, 5}, {}),
         S::Capsule({-9, 0.9f, 0}, {9, 0.9f, 0}, 0.5f), true},
        {"capsule beside a box", S::Box({0, 0, 0}, {1, 1, 1}, {}),
         S::Capsule({1.6f, -3, 0}, {1.6f, 3, 0}, 0.5f), false},
        {"boxes face to face", S::Box({0, 0, 0}, {1, 1, 1}, {}),
         S::Box({1.9f, 0, 0}, {1, 1, 1}, {}), true},
        {"turned box clears in the corner gap", S::Box({0, 0, 0}, {1, 1, 1}, {}),
         S::Box({2.2f, 2.2f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.what;
        // A pair of different kinds may take another route when swapped, so the answer must not
        // depend on the order.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace engine
