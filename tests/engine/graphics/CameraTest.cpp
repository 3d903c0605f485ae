/*
 * Checks the orthographic camera in two respects: the mapping between screen pixels and world
 * positions, tried in both directions, and the choice Camera::Main makes among several cameras.
 * The mapping cases build a world of their own per row, while the other tests place cameras in the
 * fixture's world through Make.
 */
#include "engine/graphics/Camera.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEngineComponents(); }

    Camera& Make(const char* name, Vec3 position, float size = 5, GameObject* parent = nullptr) {
        GameObject* object = world.CreateObject(name, parent);
        object->GetTransform().SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return *camera;
    }

    World world;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The screen is 540 x 960 canvas pixels, origin top-left, y down; size 5 shows 10 units: 96 px a unit.
TEST_F(CameraTest, ScreenPointsMapToTheWorldPlaneAtTheirDepthAndBack) {
    // The z of a screen point is its distance in front of the camera. For the moved camera, (366,
    // 384) is 96 px right of and 96 px above the centre (270, 480), one unit each way, so (3, -2)
    // becomes (4, -1), and depth 10 takes z from -10 to 0. At a corner, 270 / 96 gives 2.8125.
    struct Case {
        const char* what;
        Vec3 camera;
        float size;
        float turn;
        Vec3 screen;
        Vec3 world;
    } cases[] = {
        {"centre at depth 10 is the plane z = 0", {0, 0, -10}, 5, 0, {270, 480, 10}, {0, 0, 0}},
        {"top-left corner: y flips", {0, 0, -10}, 5, 0, {0, 0, 10}, {-2.8125f, 5, 0}},
        {"bottom-right corner", {0, 0, -10}, 5, 0, {540, 960, 10}, {2.8125f, -5, 0}},
        {"a moved camera", {3, -2, -10}, 5, 0, {366, 384, 10}, {4, -1, 0}},
        {"zoomed in: size 2.5 is 192 px a unit", {0, 0, -10}, 2.5f, 0, {462, 480, 5}, {1, 0, -5}},
        {"depth 0 lies on the camera", {0, 0, -10}, 5, 0, {270, 480, 0}, {0, 0, -10}},
        {"a camera turned 90 degrees turns the view", {0, 0, -10}, 5, 90, {366, 480, 10}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World local;
        GameObject* object = local.CreateObject("Cam");
        object->GetTransform().SetPosition(c.camera);
        // At 90 degrees the camera's right is the world's up, so a point one unit right of the
        // centre lands at y = 1.
        object->GetTransform().SetRotationZ(c.turn);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(c.size);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, PixelsPerUnitFollowTheOrthographicSize) {
    Camera& camera = Make("Cam", {0, 0, -10}, 5);
    // 960 pixels over twice the size: 960 / 10 = 96, and 960 / 20 = 48 after the change.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96);
    camera.SetOrthographicSize(10);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 48);
    // A zero size must not poison positions with infinities.
    camera.SetOrthographicSize(0);
    // The point lies on the camera's axis. An infinite scale times its zero offset would give NaN,
    // which fails both comparisons; the result has to be the screen centre.
    const Vec3 p = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(p.x, 270);
    EXPECT_FLOAT_EQ(p.y, 480);
}

TEST_F(CameraTest, MainPrefersTheFlaggedCameraThenTheFirstActiveEnabledOne) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& first = Make("First", {0, 0, -10});
    Camera& second = Make("Second", {0, 0, -10});
    // Neither camera is flagged, so the one created first wins.
    EXPECT_EQ(Camera::Main(world), &first);

    second.SetMainCamera(true);
    EXPECT_EQ(Camera::Main(world), &second);

    // The flag does not help a disabled camera: the search falls back to the other one.
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &first);

    first.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(CameraTest, MainFindsNestedCamerasAndThePersistentSceneAfterTheActiveOne) {
    GameObject* rig = world.CreateObject("Rig");
    Camera& nested = Make("Eye", {0, 0, -10}, 5, rig);
    GameObject* kept = world.CreateObject("Kept");
    Camera& persistent = *kept->AddComponent<Camera>();
    // Moves the object out of the active scene; its camera is then considered only after those of
    // the active scene.
    world.DontDestroyOnLoad(kept);
    EXPECT_EQ(Camera::Main(world), &nested);
    // Switches off the parent and not the camera's own object, so the nested camera drops out
    // through its ancestor.
    rig->SetActive(false);
    EXPECT_EQ(Camera::Main(world), &persistent);
}

} // namespace
} // namespace engine
