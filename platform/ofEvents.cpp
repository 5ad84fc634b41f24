/*
 * Routes each input event either to the interceptors or to one application object, and keeps the
 * exit request the frame loop polls. Key, mouse button, move, drag and scroll events pass through
 * intercepted first and reach the target only when no interceptor took them; enter, exit, resize
 * and drag-and-drop go straight to the target. All state is file-level and shared by every call,
 * so interceptors may add or remove themselves, or start nested dispatches, from inside a handler.
 */
#include "ofEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ofMath.h"
#include "ofRenderer.h"

namespace {

std::vector<ofEventInterceptor*> interceptors;  // oldest first; nullptr once removed mid-dispatch
int dispatchDepth = 0;                           // dispatches in progress (handlers may nest them)
ofBaseApp* target = nullptr;                     // the application that receives events
bool exitRequested = false;                      // the loop ends after this frame
int exitStatus = 0;                              // what ofRunApp returns

// Offers an event to the interceptors, newest first, until one takes it.
// Interceptors added during the dispatch see the next event, not this one;
// removed ones are skipped and dropped once no dispatch runs.
template <typename Call>
bool intercepted(Call call) {
    ++dispatchDepth;
    bool taken = false;
    // Counting down with i-- > 0 visits the last element through index 0 without unsigned
    // underflow: with three interceptors it visits 2, 1, 0. The size is read once, so later
    // additions wait for the next event.
    for (std::size_t i = interceptors.size(); i-- > 0;) {
        ofEventInterceptor* it = interceptors[i];
        if (it != nullptr && call(*it)) {
            taken = true;
            break;
        }
    }
    // Compaction waits for the outermost dispatch, because erasing while an outer loop still holds
    // an index would shift elements under it.
    if (--dispatchDepth == 0) {
        interceptors.erase(std::remove(interceptors.begin(), interceptors.end(), nullptr),
                           interceptors.end());
    }
    return taken;
}

}  // namespace

void ofAddEventInterceptor(ofEventInterceptor* interceptor) {
    if (interceptor == nullptr) return;
    // Registering the same pointer twice is ignored, so a single removal takes it out.
    if (std::find(interceptors.begin(), interceptors.end(), interceptor) != interceptors.end()) return;
    interceptors.push_back(interceptor);
}

void ofRemoveEventInterceptor(ofEventInterceptor* interceptor) {
    if (interceptor == nullptr) return;
    auto it = std::find(interceptors.begin(), interceptors.end(), interceptor);
    if (it == interceptors.end()) return;
    // During a dispatch the slot is only cleared, which keeps every index stable; intercepted
    // drops the slot afterwards.
    if (dispatchDepth > 0) {
        *it = nullptr;
    } else {
        interceptors.erase(it);
    }
}

void ofSetEventTarget(ofBaseApp* app) { target = app; }
ofBaseApp* ofGetEventTarget() { return target; }

void ofNotifyKeyPressed(int key) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptKeyPressed(key); });
    if (!taken && target != nullptr) target->keyPressed(key);
    // Escape calls ofExit(0), which overwrites the status of any earlier ofExit, so after Escape
    // ofGetExitStatus reads 0.
    if (key == OF_KEY_ESC) ofExit(0);
}

void ofNotifyKeyReleased(int key) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptKeyReleased(key); });
    if (!taken && target != nullptr) target->keyReleased(key);
}

void ofNotifyMousePressed(float x, float y, int button) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptMousePressed(x, y, button); });
    // ofTruncateToInt rounds toward zero and saturates: 12.9 becomes 12, -0.7 becomes 0, NaN
    // becomes 0.
    if (!taken && target != nullptr) target->mousePressed(ofTruncateToInt(x), ofTruncateToInt(y), button);
}

void ofNotifyMouseReleased(float x, float y, int button) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptMouseReleased(x, y, button); });
    if (!taken && target != nullptr) target->mouseReleased(ofTruncateToInt(x), ofTruncateToInt(y), button);
}

void ofNotifyMouseMoved(float x, float y) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptMouseMoved(x, y); });
    if (!taken && target != nullptr) target->mouseMoved(ofTruncateToInt(x), ofTruncateToInt(y));
}

void ofNotifyMouseDragged(float x, float y, int button) {
    bool taken = intercepted([&](ofEventInterceptor& i) { return i.interceptMouseDragged(x, y, button); });
    if (!taken && target != nullptr) target->mouseDragged(ofTruncateToInt(x), ofTruncateToInt(y), button);
}

void ofNotifyMouseScrolled(float x, float y, float scrollX, float scrollY) {
    bool taken = intercepted(
        [&](ofEventInterceptor& i) { return i.interceptMouseScrolled(x, y, scrollX, scrollY); });
    if (!taken && target != nullptr) {
        target->mouseScrolled(ofTruncateToInt(x), ofTruncateToInt(y), scrollX, scrollY);
    }
}

void ofNotifyMouseEntered(float x, float y) {
    if (target != nullptr) target->mouseEntered(ofTruncateToInt(x), ofTruncateToInt(y));
}

void ofNotifyMouseExited(float x, float y) {
    if (target != nullptr) target->mouseExited(ofTruncateToInt(x), ofTruncateToInt(y));
}

void ofNotifyWindowResized(int width, int height) {
    // The renderer learns the new size before the handler runs, so ofGetWidth inside windowResized
    // already reports the new width.
    ofGetRenderer().setWindowSize(width, height);
    if (target != nullptr) target->windowResized(width, height);
}

void ofNotifyDragEvent(ofDragInfo info) {
    if (target != nullptr) target->dragEvent(std::move(info));
}

void ofExit(int status) {
    // Only a flag is set: the current frame still finishes, and a later call replaces the status.
    exitRequested = true;
    exitStatus = status;
}

bool ofExitRequested() { return exitRequested; }
int ofGetExitStatus() { return exitStatus; }

void ofClearExitRequest() {
    exitRequested = false;
    exitStatus = 0;
}
