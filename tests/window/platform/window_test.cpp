// Drives the scene program on the virtual display: screenshots of what it
// draws, real keys and clicks through xdotool, the close request a window
// manager would send, and the exit code at the end.

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool, ...) would break its headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The scene program, running, with its standard output.
class Scene {
public:
    explicit Scene(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            std::string program = SCENE_PROGRAM;
            argv.push_back(program.data());
            std::vector<std::string> copy = args;
            for (std::string& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out = fds[0];
    }
    ~Scene() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }

    // Reads output until a line equal to what arrives; false on timeout or end.
    bool waitFor(const std::string& what, double seconds = 30.0) {
        for (const std::string& l : lines) {
            if (l == what) return true;
        }
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline) {
            std::size_t before = lines.size();
            if (!readSome(100)) return false;
            for (std::size_t i = before; i < lines.size(); ++i) {
                if (lines[i] == what) return true;
            }
        }
        return false;
    }

    // The exit code, or -1 when it does not end in time or ends otherwise.
    int waitExit(double seconds = 30.0) {
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline) {
            int status = 0;
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                exited = true;
                while (readSome(0)) {
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            readSome(50);
        }
        return -1;
    }

    pid_t pid = -1;                  // the scene's process
    std::vector<std::string> lines;  // its output so far, line by line

private:
    // Reads what is there within ms milliseconds; false at end of output.
    bool readSome(int ms) {
        pollfd p{out, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buffer[4096];
        ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0) return false;
        partial.append(buffer, static_cast<std::size_t>(n));
        std::size_t eol;
        while ((eol = partial.find('\n')) != std::string::npos) {
            lines.push_back(partial.substr(0, eol));
            partial.erase(0, eol + 1);
        }
        return true;
    }

    int out = -1;         // read end of its standard output
    bool exited = false;  // reaped
    std::string partial;  // output after the last line end
};

struct Rgb {
    int r, g, b;  // 0..255
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A screenshot of the whole virtual screen.
struct Shot {
    int width = 0, height = 0;  // pixels
    std::vector<unsigned char> rgb;  // rows top first
    Rgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
        std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Shot screenshot(const std::string& name) {
    std::string path = std::string(SHOT_DIR) + "/" + name + ".ppm";
    std::string command = "import -window root -depth 8 " + path;
    Shot shot;
    if (std::system(command.c_str()) != 0) return shot;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> shot.width >> shot.height >> maxval;
    in.get();
    if (magic != "P6" || maxval != 255) return Shot{};
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    return shot;
}

// The display, and the scene's window on it.
class VirtualDisplay {
public:
    VirtualDisplay() : dpy(XOpenDisplay(nullptr)) {}
    ~VirtualDisplay() {
        if (dpy != nullptr) XCloseDisplay(dpy);
    }
    explicit operator bool() const { return dpy != nullptr; }

    // The top-level window of process pid, waiting for it to be mapped.
    Window find(pid_t pid, double seconds = 20.0) {
        Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline) {
            Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
            unsigned count = 0;
            Window found = 0;
            if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count && found == 0; ++i) {
                    Atom type;
                    int format;
                    unsigned long items, after;
                    unsigned char* data = nullptr;
                    if (XGetWindowProperty(dpy, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                           &items, &after, &data) == Success && data != nullptr) {
                        if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid)) {
                            XWindowAttributes a;
                            if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable) {
                                found = children[i];
                            }
                        }
                        XFree(data);
                    }
                }
                if (children != nullptr) XFree(children);
            }
            if (found != 0) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }

    // Top-left corner of the window's drawing area on the screen.
    void origin(Window w, int& x, int& y) {
        Window child;
        XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    }

    // What a window manager sends when the user closes the window.
    void requestClose(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy, w, False, NoEventMask, &e);
        XFlush(dpy);
    }

    ::Display* dpy;  // connection to the virtual display
};

int run(const std::string& command) { return std::system(command.c_str()); }

bool contains(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& l : lines) {
        if (l == what) return true;
    }
    return false;
}

// Starts the scene and finds its window; the fixture checks every step.
class WindowTest : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& args) {
        ASSERT_TRUE(display) << "no display: run under xvfb-run";
        scene = std::make_unique<Scene>(args);
        ASSERT_TRUE(scene->waitFor("ready")) << "the scene never drew";
        window = display.find(scene->pid);
        ASSERT_NE(window, 0u) << "no window of the scene's process";
        display.origin(window, left, top);
    }
    std::string at(int x, int y) const { return std::to_string(left + x) + " " + std::to_string(top + y); }

    VirtualDisplay display;
    std::unique_ptr<Scene> scene;
    Window window = 0;
    int left = 0, top = 0;  // the window's drawing area on the screen
};

TEST_F(WindowTest, SceneColoursTextAndCameraOrigin) {
    start({});
    EXPECT_TRUE(contains(scene->lines, "size 1024 768"));
    Shot shot = screenshot("scene");
    ASSERT_GT(shot.width, 0) << "screenshot failed";
    auto px = [&](int x, int y) { return shot.at(left + x, top + y); };

    // Lines of each named colour, 1 pixel wide in spite of the line width 100.
    const Rgb colours[] = {{255, 255, 255}, {255, 0, 0}, {239, 255, 255}, {0, 0, 255}, {0, 255, 0}};
    for (int i = 0; i < 5; ++i) {
        int y = 100 + 20 * i;
        for (int x : {110, 200, 290}) EXPECT_EQ(px(x, y), colours[i]) << "line " << i << " at x " << x;
        EXPECT_EQ(px(200, y - 1), (Rgb{0, 0, 0})) << "line " << i;
        EXPECT_EQ(px(200, y + 1), (Rgb{0, 0, 0})) << "line " << i;
    }
    // A filled circle: solid inside, background outside.
    EXPECT_EQ(px(800, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(px(800 + 30, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(px(800, 150 - 30), (Rgb{0, 255, 0}));
    EXPECT_EQ(px(800 + 45, 150), (Rgb{0, 0, 0}));

    // The text: white pixels, all inside its box (14 cells of 8 by 13 with
    // the baseline at y 300, 11 pixels of ascent).
    int inside = 0, outside = 0;
    for (int y = 270; y < 330; ++y) {
        for (int x = 80; x < 240; ++x) {
            Rgb c = px(x, y);
            if (c == Rgb{0, 0, 0}) continue;
            bool inBox = x >= 100 && x < 100 + 14 * 8 && y >= 300 - 11 && y < 300 + 2;
            (inBox ? inside : outside) += 1;
            if (inBox) {
                EXPECT_EQ(c, (Rgb{255, 255, 255})) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);

    // Through the camera: the origin at the centre, the disc behind it hidden
    // where they overlap (depth test in draw order), the marker to the right.
    EXPECT_EQ(px(512, 384), (Rgb{255, 0, 0}));
    EXPECT_EQ(px(512 + 15, 384), (Rgb{255, 0, 0}));
    EXPECT_EQ(px(512 + 40, 384), (Rgb{0, 0, 255}));
    EXPECT_EQ(px(512 + 222, 384), (Rgb{0, 255, 0}));
    EXPECT_EQ(px(512 - 222, 384), (Rgb{0, 0, 0}));

    display.requestClose(window);
    EXPECT_EQ(scene->waitExit(), 0);
    EXPECT_TRUE(contains(scene->lines, "exit"));
    EXPECT_TRUE(contains(scene->lines, "destroyed"));
}

TEST_F(WindowTest, FromTheFarSideThePictureIsMirroredAndEscapeEnds) {
    start({"mirror"});
    Shot shot = screenshot("mirror");
    ASSERT_GT(shot.width, 0) << "screenshot failed";
    auto px = [&](int x, int y) { return shot.at(left + x, top + y); };
    EXPECT_EQ(px(512 - 222, 384), (Rgb{0, 255, 0}));
    EXPECT_EQ(px(512 + 222, 384), (Rgb{0, 0, 0}));
    // Now the disc at z -50 is the nearer one and hides the origin's.
    EXPECT_EQ(px(512, 384), (Rgb{0, 0, 255}));

    ASSERT_EQ(run("xdotool key --window " + std::to_string(window) + " Escape"), 0);
    EXPECT_EQ(scene->waitExit(), 0);
    // The application's handler ran before the platform asked the loop to end.
    EXPECT_TRUE(contains(scene->lines, "keyPressed 27 exit 0"));
    EXPECT_TRUE(contains(scene->lines, "destroyed"));
}

TEST_F(WindowTest, KeysButtonsAndResizeReachTheHandlers) {
    start({});
    std::string id = std::to_string(window);
    ASSERT_EQ(run("xdotool mousemove " + at(40, 50)), 0);
    ASSERT_EQ(run("xdotool key --window " + id + " w shift+w"), 0);
    ASSERT_EQ(run("xdotool click 3 click 2 click 1"), 0);
    EXPECT_TRUE(scene->waitFor("mouseReleased 40 50 0"));
    EXPECT_TRUE(contains(scene->lines, "keyPressed 119 exit 0"));
    EXPECT_TRUE(contains(scene->lines, "keyReleased 119"));
    EXPECT_TRUE(contains(scene->lines, "keyPressed 87 exit 0"));
    EXPECT_TRUE(contains(scene->lines, "keyReleased 87"));
    EXPECT_TRUE(contains(scene->lines, "mouseReleased 40 50 2"));  // right
    EXPECT_TRUE(contains(scene->lines, "mouseReleased 40 50 1"));  // middle

    // A resize reaches the handler with the new size in force, and the
    // camera's picture fills the new window: the origin at its centre.
    ASSERT_EQ(run("xdotool windowsize " + id + " 800 600"), 0);
    EXPECT_TRUE(scene->waitFor("resized 800 600 size 800 600"));
    ASSERT_TRUE(scene->waitFor("ready again"));
    Shot shot = screenshot("resized");
    EXPECT_EQ(shot.at(left + 400, top + 300), (Rgb{255, 0, 0}));
    EXPECT_EQ(shot.at(left + 512, top + 384), (Rgb{0, 0, 0}));
    display.requestClose(window);
    EXPECT_EQ(scene->waitExit(), 0);
}

}  // namespace
