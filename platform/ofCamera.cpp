#include "ofCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "ofRenderer.h"

void ofCamera::setPosition(float x, float y, float z) { position = {x, y, z}; }
void ofCamera::setPosition(const glm::vec3& p) { position = p; }
glm::vec3 ofCamera::getPosition() const { return position; }
glm::quat ofCamera::getOrientation() const { return orientation; }

void ofCamera::lookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - position;
    float distance = glm::length(forward);
    if (!(distance > 0.0f) || !std::isfinite(distance)) return;  // nowhere to turn to
    forward /= distance;
    // An up vector along the line of sight cannot orient the camera; the
    // camera's own up, then the world's x axis, stand in for it.
    const glm::vec3 candidates[] = {up, orientation * glm::vec3(0.0f, 1.0f, 0.0f), {1.0f, 0.0f, 0.0f}};
    for (const glm::vec3& u : candidates) {
        if (glm::length(glm::cross(forward, u)) > 1e-6f * glm::length(u)) {
            orientation = glm::quatLookAt(forward, glm::normalize(u));
            return;
        }
    }
}

glm::mat4 ofCamera::getViewMatrix() const {
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(orientation);
    return glm::inverse(placement);
}

glm::mat4 ofCamera::getProjectionMatrix(float aspect) const {
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void ofCamera::begin() {
    if (active) end();  // a second begin replaces the first
    ofRenderer& r = ofGetRenderer();
    float aspect = static_cast<float>(std::max(r.getWidth(), 1)) / static_cast<float>(std::max(r.getHeight(), 1));
    r.pushView(getProjectionMatrix(aspect) * getViewMatrix());
    active = true;
}

void ofCamera::end() {
    if (!active) return;
    ofGetRenderer().popView();
    active = false;
}
