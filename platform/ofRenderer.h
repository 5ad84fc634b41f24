#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "ofColor.h"

// The batching renderer behind ofGraphics.h. Every shape appends its vertices
// to one buffer; consecutive shapes that share a header (primitive kind, view,
// texture, depth state) share one draw command, so a frame costs one buffer
// upload and as few draw calls as the order of the shapes allows. Flushing
// draws the commands in the order they were recorded, which gives the same
// picture as drawing every shape on its own.
//
// Recording never needs OpenGL: without a context the flush only counts.

enum class ofPrimitive : std::uint8_t { lines, triangles };

// What has to be the same for two shapes to share a draw call.
struct ofDrawHeader {
    ofPrimitive primitive = ofPrimitive::triangles;  // GL_LINES or GL_TRIANGLES
    int view = 0;                                    // index into the frame's views; 0 is window pixels
    unsigned texture = 0;                            // 0: the font atlas, whose white texel shapes use
    bool depthTest = false;                          // GL_DEPTH_TEST on while drawing

    bool operator==(const ofDrawHeader& o) const {
        return primitive == o.primitive && view == o.view && texture == o.texture &&
               depthTest == o.depthTest;
    }
    bool operator!=(const ofDrawHeader& o) const { return !(*this == o); }
};

// One vertex of the shared buffer.
struct ofVertex {
    float x, y, z;           // position in the command's view
    float u, v;              // atlas coordinates
    std::uint8_t r, g, b, a; // colour, 8 bits a channel
};

// A run of vertices drawn with one call.
struct ofDrawCommand {
    ofDrawHeader header;       // shared state of the run
    std::uint32_t first = 0;   // index of its first vertex
    std::uint32_t count = 0;   // number of vertices
};

// Counters for tests and benchmarks.
struct ofRenderStats {
    int commands = 0;          // draw commands recorded since the frame began
    std::size_t vertices = 0;  // vertices recorded since the frame began
    int views = 0;             // distinct views used by the frame, window pixels included
    int flushes = 0;           // flushes since the frame began
    int drawCalls = 0;         // draw calls sent to OpenGL since the frame began
    int bufferUploads = 0;     // vertex buffer uploads sent to OpenGL since the frame began
};

class ofRenderer {
public:
    ofRenderer();
    ~ofRenderer();
    ofRenderer(const ofRenderer&) = delete;
    ofRenderer& operator=(const ofRenderer&) = delete;

    // Size of the window-pixel view; ofGetWidth and ofGetHeight report it.
    void setWindowSize(int width, int height);
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    // Starts a frame: drops what was recorded, the counters and the views.
    // The depth state carries over, as OpenGL state does.
    void beginFrame();
    // Draws what was recorded since the last flush (with a context) and
    // forgets it; may run more than once a frame.
    void flush();
    // Flushes and keeps the frame's counters as the last frame's.
    void endFrame();
    ofRenderStats getLastFrameStats() const { return lastFrame; }

    // Views: a camera pushes its projection-view matrix, end pops it.
    void pushView(const glm::mat4& projectionView);
    void popView();
    int currentView() const;
    const glm::mat4& viewMatrix(int view) const { return views[static_cast<std::size_t>(view)]; }
    bool inWindowView() const { return currentView() == 0; }

    void setDepthTest(bool on) { depthTest = on; }
    bool getDepthTest() const { return depthTest; }

    // Shapes, in the current view, colour and depth state.
    void addLine(const glm::vec3& from, const glm::vec3& to, const ofColor& colour);
    void addCircle(const glm::vec3& centre, float radius, const ofColor& colour);
    void addRectangle(float x, float y, float w, float h, const ofColor& colour);
    void addText(const char* text, std::size_t length, float x, float y, const ofColor& colour);

    const std::vector<ofDrawCommand>& getCommands() const { return commands; }
    const std::vector<ofVertex>& getVertices() const { return vertices; }
    ofRenderStats getStats() const;

    // OpenGL side, on the current context; false (with a message) on failure.
    bool initGL();
    void shutdownGL();
    bool hasGL() const { return glReady; }

    static constexpr int circleSegments = 32;  // triangles per filled circle

private:
    // Room for n vertices under the current state; grows the last command
    // when its header matches, else starts a new one.
    ofVertex* append(ofPrimitive primitive, std::size_t n);
    void drawGL();

    glm::vec2 solidUv;                // atlas coordinates every shape samples
    int width = 1024;                 // window-pixel view size
    int height = 768;
    bool depthTest = false;           // OpenGL's initial state: off
    std::vector<glm::mat4> views;     // this frame's views; 0 is window pixels
    std::vector<int> viewStack;       // views active before each pushView
    int view = 0;                     // the current view
    std::vector<ofVertex> vertices;   // since the last flush
    std::vector<ofDrawCommand> commands;  // since the last flush
    ofRenderStats frame;              // counters of the frame, past flushes included
    ofRenderStats lastFrame;          // counters of the last frame ended

    bool glReady = false;             // shader, buffer and atlas exist
    unsigned program = 0;             // the one shader program
    unsigned vao = 0;                 // vertex layout
    unsigned vbo = 0;                 // the shared vertex buffer
    unsigned atlas = 0;               // font atlas with a white texel
    int matrixLocation = -1;          // uniform of the projection-view matrix
};

// The renderer every ofDraw* call records into.
ofRenderer& ofGetRenderer();
// Counters of the frame being drawn (see ofRenderStats).
ofRenderStats ofGetRenderStats();
// Counters of the last frame the loop completed.
ofRenderStats ofGetLastFrameRenderStats();
