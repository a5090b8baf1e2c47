/*
 * Checks the placement of nodes under a parent, the order of children, and the smoothing function.
 * Each node test first makes its own Scene, since new nodes go into the current one, and then
 * compares local, world and anchored values of the same node.
 */
#include "engine/math/Smoothing.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/engine/Near.h"

namespace engine {
namespace {

TEST(Node, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    Scene scene;
    Node& ship = Node::Create("ship");
    ship.SetLocalPosition(Vec3(10, 0, 1));
    ship.SetRotation(90);
    ship.SetScale(2);
    Node& turret = Node::Create("turret");
    turret.SetLocalPosition(Vec2(1, 0));

    turret.SetParent(&ship);
    // The local (1, 0) is doubled and turned by 90 degrees to (0, 2), then moved by the ship's 10.
    EXPECT_THAT(turret.WorldPosition(), IsAt(10, 2));
    turret.SetParent(nullptr, Keep::World);
    EXPECT_THAT(turret.LocalPosition(), IsAt(10, 2));
    EXPECT_THAT(turret.Scale(), IsAt(2, 2));
    EXPECT_EQ(turret.Rotation(), 90);
    EXPECT_EQ(turret.WorldZ(), 1);

    turret.SetParent(&ship, Keep::World);
    ship.SetX(20);
    EXPECT_THAT(turret.WorldPosition(), IsAt(20, 2));
    // The turret is a child of the ship, so this would close a circle and has to throw.
    EXPECT_THROW(ship.SetParent(&turret), std::invalid_argument);
}

TEST(Node, AnchorsOffsetsPositionAndSizeAgree) {
    Scene scene;
    Node& parent = Node::Create("parent");
    parent.SetSize({200, 100});
    parent.SetPivot({0, 0});
    Node& child = Node::Create("child", &parent);
    child.SetPivot({0, 1});

    child.FillParent({.left = 10, .top = 20, .right = 30, .bottom = 40});
    // In the parent of 200 by 100, the width is 200 - 10 - 30 = 160 and the height 100 - 20 - 40 =
    // 40. The pivot is the upper left corner, hence the local position (10, 80).
    EXPECT_THAT(child.WorldRect(), IsRect(10, 40, 160, 40));
    EXPECT_THAT(child.AnchoredPosition(), IsAt(10, -20));
    EXPECT_THAT(child.LocalPosition(), IsAt(10, 80));

    child.SetWidth(100);
    // The left edge stays at 10, so the right one moves to 110, which is 90 short of the parent's
    // 200.
    EXPECT_THAT(child.OffsetMax(), IsAt(-90, -20));
    parent.SetSize({300, 200});
    // The offsets are kept, so the right edge goes to 300 - 90 = 210 and the top to 200 - 20 =
    // 180.
    EXPECT_THAT(child.WorldRect(), IsRect(10, 40, 200, 140));

    child.SetOffsetMin({0, 0});
    EXPECT_THAT(child.WorldRect(), IsRect(0, 0, 210, 180));
    child.SetLocalPosition(Vec2(5, 190));
    EXPECT_THAT(child.AnchoredPosition(), IsAt(5, -10));
}

TEST(Node, KeepsItsChildrenInOrder) {
    Scene scene;
    Node& parent = Node::Create("parent");
    for (const char* name : {"a", "b", "c"}) {
        Node::Create(name, &parent);
    }
    // An index past the end is taken as the last place, which gives b, c, a before c moves to the
    // front.
    parent.Find("a")->SetSiblingIndex(99);
    parent.Find("c")->SetAsFirstSibling();
    EXPECT_EQ(parent.Child(0).Name + parent.Child(1).Name + parent.Child(2).Name, "cba");
    EXPECT_EQ(scene.Root().Find("parent/b")->Path(), "parent/b");
    EXPECT_FALSE(parent.Parent());
}

TEST(Smoothing, FollowsTheDampedSpringAndNeverPassesTheTarget) {
    float velocity = 0;
    // An exact spring would give 100 * (1 - 2 / e) = 26.42, so the tolerance also pins the
    // approximation in use.
    EXPECT_NEAR(SmoothDamp(0.0f, 100.0f, velocity, 0.2f, 0.1f), 26.3352f, 0.001f);
    EXPECT_NEAR(velocity, 368.324f, 0.01f);

    velocity = 5000;
    // This speed would carry it past 100, so it stops on the target and the velocity is cleared.
    EXPECT_EQ(SmoothDamp(99.0f, 100.0f, velocity, 0.2f, 0.1f), 100);
    EXPECT_EQ(velocity, 0);

    Vec2 speed{0};
    // The speed limit of 500 over 0.2 s cuts the distance from 500 to 100. The step is then the
    // 26.335 from above, split by 0.6 and 0.8.
    EXPECT_THAT(SmoothDamp(Vec2(0), Vec2(300, 400), speed, 0.2f, 0.1f, 500), IsAt(15.801f, 21.068f));
    // With no time and no smoothing the value stays put instead of dividing by zero.
    EXPECT_THAT(SmoothDamp(Vec2(1, 2), Vec2(3, 4), speed, 0, 0), IsAt(1, 2));
}

} // namespace
} // namespace engine
