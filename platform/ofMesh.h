#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

// A list of vertices; the application only builds it.
class ofMesh {
public:
    void addVertex(const glm::vec3& v) { vertices.push_back(v); }
    std::size_t getNumVertices() const { return vertices.size(); }
    const std::vector<glm::vec3>& getVertices() const { return vertices; }
    void clear() { vertices.clear(); }

private:
    std::vector<glm::vec3> vertices;  // in the order added
};
