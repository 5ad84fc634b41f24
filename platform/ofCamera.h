#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// Perspective camera: vertical field of view 60 degrees, the window's aspect,
// y up. Between begin and end, shapes are given in world units. The clip
// planes (0.1 to 100,000) keep a scene a few hundred units across in view
// from any distance a mouse wheel reaches in practice, on either side.
class ofCamera {
public:
    void setPosition(float x, float y, float z);
    void setPosition(const glm::vec3& position);
    glm::vec3 getPosition() const;

    // Turns the camera toward target; from the target itself nothing changes.
    void lookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat getOrientation() const;

    glm::mat4 getViewMatrix() const;
    glm::mat4 getProjectionMatrix(float aspect) const;

    // begin draws the following shapes through the camera, over the whole
    // window; end brings back the view that was active before begin.
    void begin();
    void end();

private:
    glm::vec3 position{0.0f, 0.0f, 0.0f};         // where the camera stands
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f}; // looking along -z, y up
    float fieldOfView = 60.0f;                    // vertical, degrees
    float nearClip = 0.1f;                        // near clip distance
    float farClip = 100000.0f;                    // far clip distance
    bool active = false;                          // between begin and end
};
