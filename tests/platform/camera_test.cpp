#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "ofCamera.h"

namespace {

// Where a world point lands in a 1024x768 window, and whether it is clipped.
struct Projected {
    float x, y;    // window pixels
    bool visible;  // inside the clip volume
};

Projected project(const ofCamera& camera, glm::vec3 p, float aspect = 1024.0f / 768.0f) {
    glm::vec4 c = camera.getProjectionMatrix(aspect) * camera.getViewMatrix() * glm::vec4(p, 1.0f);
    bool visible = c.w > 0 && std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
    return {(c.x / c.w * 0.5f + 0.5f) * 1024.0f, (0.5f - c.y / c.w * 0.5f) * 768.0f, visible};
}

ofCamera lookingAtOrigin(float z) {
    ofCamera camera;
    camera.setPosition(0, 0, z);
    camera.lookAt(glm::vec3(0, 0, 0));
    return camera;
}

}  // namespace

TEST(Camera, OriginAtTheCentreAndYUp) {
    ofCamera camera = lookingAtOrigin(300);
    Projected o = project(camera, {0, 0, 0});
    EXPECT_NEAR(o.x, 512.0f, 1e-3f);
    EXPECT_NEAR(o.y, 384.0f, 1e-3f);
    EXPECT_TRUE(o.visible);
    EXPECT_LT(project(camera, {0, 50, 0}).y, 384.0f);  // up on screen
    EXPECT_GT(project(camera, {50, 0, 0}).x, 512.0f);  // right on screen
    // Vertical field of view 60 degrees: tan 30 * 300 units fill half the height.
    float edge = 300.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(project(camera, {0, edge, 0}).y, 0.0f, 0.05f);
}

TEST(Camera, FromTheFarSideThePictureIsMirrored) {
    ofCamera camera = lookingAtOrigin(-300);
    EXPECT_LT(project(camera, {50, 0, 0}).x, 512.0f);
    EXPECT_LT(project(camera, {0, 50, 0}).y, 384.0f);  // y stays up
}

TEST(Camera, LookAtFromTheTargetKeepsTheOrientation) {
    ofCamera camera = lookingAtOrigin(-300);
    glm::quat before = camera.getOrientation();
    camera.setPosition(0, 0, 0);
    camera.lookAt(glm::vec3(0, 0, 0));
    EXPECT_EQ(camera.getOrientation(), before);
    camera.setPosition(0, 300, 0);  // straight above: up along the line of sight
    camera.lookAt(glm::vec3(0, 0, 0));
    glm::vec3 forward = camera.getOrientation() * glm::vec3(0, 0, -1);
    EXPECT_NEAR(forward.y, -1.0f, 1e-6f);
}

TEST(Camera, TheWholeTrackStaysInsideTheClipPlanes) {
    // Track: about +-200 around the origin, z from 0 to 10. From any wheel
    // distance the depth range must keep it; whether it fits the sides of the
    // picture depends on the distance, so only depth is checked.
    for (float distance : {-300.0f, 20.0f, 300.0f, 3000.0f, 10000.0f}) {
        ofCamera camera = lookingAtOrigin(distance);
        for (float x : {-200.0f, 0.0f, 200.0f}) {
            for (float z : {0.0f, 10.0f}) {
                glm::vec4 c = camera.getProjectionMatrix(4.0f / 3.0f) * camera.getViewMatrix() *
                              glm::vec4(x, 0.0f, z, 1.0f);
                EXPECT_GT(c.w, 0.0f) << distance;
                EXPECT_LE(std::abs(c.z), c.w) << distance << " " << x << " " << z;
            }
        }
    }
}
