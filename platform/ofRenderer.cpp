/*
 * Batches a frame's shapes into one vertex array and a list of draw commands, each a run of
 * vertices sharing primitive, view index and depth-test flag, then draws them with one upload and
 * one glDrawArrays per command. Views are projection-view matrices kept for the frame; pushView
 * and popView move the current index, and index 0 is always the window-pixel view. Lines, circles
 * and rectangles sample the atlas's solid texel and text samples its glyph cells, so one shader
 * and one texture serve every shape. flush counts commands and vertices even when initGL has not
 * succeeded, then discards the batch.
 */
#include "ofRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec4.hpp>

#include "ofBitmapFont.h"
#include "ofGL.h"

namespace {

// Window pixels: origin top left, y down; z within +-1000 stays visible.
glm::mat4 pixelView(int width, int height) {
    // Passing height as bottom and 0 as top flips y so it grows downward; std::max turns a 0 by 0
    // window into 1 by 1 instead of a matrix divided by zero.
    return glm::ortho(0.0f, static_cast<float>(std::max(width, 1)),
                      static_cast<float>(std::max(height, 1)), 0.0f, -1000.0f, 1000.0f);
}

// Unit circle, computed once.
const std::array<glm::vec2, ofRenderer::circleSegments + 1>& unitCircle() {
    static const auto points = [] {
        std::array<glm::vec2, ofRenderer::circleSegments + 1> p{};
        for (int i = 0; i <= ofRenderer::circleSegments; ++i) {
            // Point i sits at angle 2*pi*i/circleSegments from the +x axis.
            double a = 2.0 * 3.141592653589793 * i / ofRenderer::circleSegments;
            p[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        }
        p[ofRenderer::circleSegments] = p[0];  // closes exactly
        return p;
    }();
    return points;
}

// Atlas coordinates of the middle of the solid cell's first texel.
glm::vec2 solidTexel() {
    int cell = ofBitmapFont::solidCell;
    // Half a texel into the cell keeps nearest sampling off the neighbouring cell; with 8-pixel
    // cells and 16 columns, u = (15 * 8 + 0.5) / 128 for the solid cell 95.
    float u = (cell % ofBitmapFont::atlasColumns * ofBitmapFont::cellWidth() + 0.5f) /
              static_cast<float>(ofBitmapFont::atlasWidth());
    float v = (cell / ofBitmapFont::atlasColumns * ofBitmapFont::cellHeight() + 0.5f) /
              static_cast<float>(ofBitmapFont::atlasHeight());
    return {u, v};
}

ofVertex vertex(const glm::vec3& p, glm::vec2 uv, const ofColor& c) {
    // Colour stays four bytes; the attribute setup in initGL normalises them to 0..1.
    return {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
}

const char* vertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 colour;
uniform mat4 projectionView;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texcoord;
    tint = colour;
    gl_Position = projectionView * vec4(position, 1.0);
}
)";

// Texels of coverage 0 are discarded, so the empty part of a glyph's quad
// writes no depth and never hides what is drawn after it.
const char* fragmentShader = R"(#version 330 core
in vec2 uv;
in vec4 tint;
uniform sampler2D atlas;
out vec4 fragColour;
void main() {
    float coverage = texture(atlas, uv).r;
    if (coverage == 0.0) discard;
    fragColour = vec4(tint.rgb, tint.a * coverage);
}
)";

// When compilation fails, prints the compiler's log, cut to 1023 characters, and returns 0.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "platform: shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// View 0 exists from construction, so shapes added before the first beginFrame still have a view;
// the solid texel is computed once.
ofRenderer::ofRenderer() : solidUv(solidTexel()) { views.push_back(pixelView(width, height)); }

ofRenderer::~ofRenderer() = default;  // GL objects die with their context

void ofRenderer::setWindowSize(int w, int h) {
    width = w;
    height = h;
    // Only view 0 follows the new size; camera views pushed earlier in the frame keep the aspect
    // they were built with.
    views[0] = pixelView(width, height);
}

void ofRenderer::beginFrame() {
    vertices.clear();
    commands.clear();
    // Views restart at one entry each frame, so indices recorded in commands never refer to a
    // previous frame, and an unmatched pushView leaves no stack behind.
    views.assign(1, pixelView(width, height));
    viewStack.clear();
    view = 0;
    frame = ofRenderStats{};
}

void ofRenderer::endFrame() {
    flush();
    // Taken after flush, so nothing is pending and the figures are the frame's totals.
    lastFrame = getStats();
}

void ofRenderer::flush() {
    // Counting happens with or without OpenGL, so a headless test can check how shapes were
    // batched.
    frame.commands += static_cast<int>(commands.size());
    frame.vertices += vertices.size();
    frame.flushes += 1;
    if (glReady && !commands.empty()) drawGL();
    vertices.clear();
    commands.clear();
}

ofRenderStats ofRenderer::getStats() const {
    ofRenderStats s = frame;
    // Adds what still waits for the next flush to what earlier flushes counted.
    s.commands += static_cast<int>(commands.size());
    s.vertices += vertices.size();
    s.views = static_cast<int>(views.size());
    return s;
}

void ofRenderer::pushView(const glm::mat4& projectionView) {
    viewStack.push_back(view);
    // A view seen before in this frame keeps its index, so beginning the
    // same camera twice does not split the batch.
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The comparison is bitwise: identical matrices share an index, while two that differ only
        // as 0.0 against -0.0 get separate entries.
        if (std::memcmp(&views[i], &projectionView, sizeof(glm::mat4)) == 0) {
            view = static_cast<int>(i);
            return;
        }
    }
    views.push_back(projectionView);
    view = static_cast<int>(views.size() - 1);
}

void ofRenderer::popView() {
    // An unmatched popView leaves the current view as it is.
    if (viewStack.empty()) return;
    view = viewStack.back();
    viewStack.pop_back();
}

int ofRenderer::currentView() const { return view; }

ofVertex* ofRenderer::append(ofPrimitive primitive, std::size_t n) {
    ofDrawHeader header{primitive, view, 0u, depthTest};
    auto first = static_cast<std::uint32_t>(vertices.size());
    // Consecutive shapes with equal headers share a command: two rectangles in a row make one
    // command of 12 vertices, while a line between them makes three commands.
    if (commands.empty() || commands.back().header != header) {
        commands.push_back({header, first, 0});
    }
    commands.back().count += static_cast<std::uint32_t>(n);
    vertices.resize(vertices.size() + n);
    // The pointer is valid only until the next append, since resize may move the array.
    return vertices.data() + first;
}

void ofRenderer::addLine(const glm::vec3& from, const glm::vec3& to, const ofColor& colour) {
    const glm::vec2 uv = solidUv;
    ofVertex* v = append(ofPrimitive::lines, 2);
    v[0] = vertex(from, uv, colour);
    v[1] = vertex(to, uv, colour);
}

void ofRenderer::addCircle(const glm::vec3& centre, float radius, const ofColor& colour) {
    const glm::vec2 uv = solidUv;
    const auto& unit = unitCircle();
    ofVertex* v = append(ofPrimitive::triangles, 3 * circleSegments);
    ofVertex middle = vertex(centre, uv, colour);
    // Each segment is one wedge of three vertices, centre first, so a circle costs 3 *
    // circleSegments vertices in a triangle list.
    for (std::size_t i = 0; i < circleSegments; ++i) {
        glm::vec3 a(centre.x + unit[i].x * radius, centre.y + unit[i].y * radius, centre.z);
        glm::vec3 b(centre.x + unit[i + 1].x * radius, centre.y + unit[i + 1].y * radius, centre.z);
        v[3 * i] = middle;
        v[3 * i + 1] = vertex(a, uv, colour);
        v[3 * i + 2] = vertex(b, uv, colour);
    }
}

void ofRenderer::addRectangle(float x, float y, float w, float h, const ofColor& colour) {
    const glm::vec2 uv = solidUv;
    ofVertex* v = append(ofPrimitive::triangles, 6);
    // With positive sizes in the pixel view the corners run top-left, top-right, bottom-right,
    // bottom-left; triangles a-b-c and a-c-d cover the rectangle at z = 0.
    glm::vec3 a(x, y, 0.0f), b(x + w, y, 0.0f), c(x + w, y + h, 0.0f), d(x, y + h, 0.0f);
    v[0] = vertex(a, uv, colour);
    v[1] = vertex(b, uv, colour);
    v[2] = vertex(c, uv, colour);
    v[3] = vertex(a, uv, colour);
    v[4] = vertex(c, uv, colour);
    v[5] = vertex(d, uv, colour);
}

void ofRenderer::addText(const char* text, std::size_t length, float x, float y, const ofColor& colour) {
    // Text keeps the font's pixel size in every view: under a camera the
    // anchor is projected and the glyphs are laid out in window pixels.
    bool projected = !inWindowView();
    if (projected) {
        glm::vec4 clip = views[static_cast<std::size_t>(view)] * glm::vec4(x, y, 0.0f, 1.0f);
        if (!(clip.w > 0.0f)) return;  // behind the camera
        // Clip space to window pixels: clip.x / clip.w of -1 maps to 0 and of 1 to width, while
        // clip.y / clip.w of 1 maps to y = 0, the top row.
        x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
        y = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(height);
        // Pushed through viewStack, so the popView at the end returns to the camera's view.
        viewStack.push_back(view);
        view = 0;
    }
    const float cw = static_cast<float>(ofBitmapFont::cellWidth());
    const float ch = static_cast<float>(ofBitmapFont::cellHeight());
    const float aw = static_cast<float>(ofBitmapFont::atlasWidth());
    const float ah = static_cast<float>(ofBitmapFont::atlasHeight());
    const float top = y - static_cast<float>(ofBitmapFont::ascent());
    float penX = x;
    float penY = top;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '\n') {
            // A newline returns the pen to x and moves it one cell height down; it draws nothing
            // and does not advance.
            penX = x;
            penY += ch;
            continue;
        }
        // Blank characters, including those outside the font, emit no quad but still advance one
        // cell.
        if (!ofBitmapFont::blank(c)) {
            int cell = static_cast<unsigned char>(c) - 32;
            // 'A' is cell 33, at column 1 and row 2, so u0 = 1/16 and v0 = 2/6 of the atlas.
            float u0 = static_cast<float>(cell % ofBitmapFont::atlasColumns) * cw / aw;
            float v0 = static_cast<float>(cell / ofBitmapFont::atlasColumns) * ch / ah;
            float u1 = u0 + cw / aw;
            float v1 = v0 + ch / ah;
            ofVertex* v = append(ofPrimitive::triangles, 6);
            v[0] = vertex({penX, penY, 0.0f}, {u0, v0}, colour);
            v[1] = vertex({penX + cw, penY, 0.0f}, {u1, v0}, colour);
            v[2] = vertex({penX + cw, penY + ch, 0.0f}, {u1, v1}, colour);
            v[3] = v[0];
            v[4] = v[2];
            v[5] = vertex({penX, penY + ch, 0.0f}, {u0, v1}, colour);
        }
        penX += cw;
    }
    if (projected) popView();
}

bool ofRenderer::initGL() {
    // Repeated calls return at once; a failed call leaves glReady false, so flush keeps counting
    // without drawing.
    if (glReady) return true;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentShader);
    if (vs == 0 || fs == 0) return false;
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "platform: shader program does not link\n");
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    matrixLocation = glGetUniformLocation(program, "projectionView");

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    // Locations 0, 1 and 2 match the vertex shader's position, texcoord and colour inputs, all
    // read from the interleaved ofVertex layout.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ofVertex),
                          reinterpret_cast<const void*>(offsetof(ofVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ofVertex),
                          reinterpret_cast<const void*>(offsetof(ofVertex, u)));
    glEnableVertexAttribArray(2);
    // Colour bytes with normalisation switched on reach the shader as 0..1, so 255 becomes 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ofVertex),
                          reinterpret_cast<const void*>(offsetof(ofVertex, r)));

    std::vector<std::uint8_t> pixels = ofBitmapFont::atlasPixels();
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Rows of one byte per texel are tightly packed, so the default 4-byte row alignment must not
    // apply.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, ofBitmapFont::atlasWidth(), ofBitmapFont::atlasHeight(), 0,
                 GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // Nearest filtering keeps glyph pixels hard and makes the solid texel return exactly full
    // coverage.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    (glEnable)(GL_BLEND);
    // Colour blends by source alpha, while destination alpha accumulates coverage instead of being
    // replaced.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glReady = true;
    return true;
}

void ofRenderer::shutdownGL() {
    if (!glReady) return;
    glDeleteTextures(1, &atlas);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    atlas = vbo = vao = program = 0;
    glReady = false;
}

void ofRenderer::drawGL() {
    glUseProgram(program);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The whole batch is uploaded once per flush, and the buffer is specified again each time.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ofVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    frame.bufferUploads += 1;

    int boundView = -1;
    // Both trackers start at -1, a value no command holds, so the first command always sets the
    // matrix and the depth test.
    int depthState = -1;  // unknown until the first command sets it
    for (const ofDrawCommand& c : commands) {
        if (c.header.view != boundView) {
            boundView = c.header.view;
            glUniformMatrix4fv(matrixLocation, 1, GL_FALSE,
                               glm::value_ptr(views[static_cast<std::size_t>(boundView)]));
        }
        if (static_cast<int>(c.header.depthTest) != depthState) {
            depthState = c.header.depthTest;
            if (c.header.depthTest) {
                (glEnable)(GL_DEPTH_TEST);
            } else {
                (glDisable)(GL_DEPTH_TEST);
            }
        }
        glDrawArrays(c.header.primitive == ofPrimitive::lines ? GL_LINES : GL_TRIANGLES,
                     static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
        frame.drawCalls += 1;
    }
}

ofRenderer& ofGetRenderer() {
    // A function-local static: built on the first call and shared by every caller in the process.
    static ofRenderer renderer;
    return renderer;
}

ofRenderStats ofGetRenderStats() { return ofGetRenderer().getStats(); }
ofRenderStats ofGetLastFrameRenderStats() { return ofGetRenderer().getLastFrameStats(); }
