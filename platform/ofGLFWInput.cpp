/*
 * Translates GLFW's key, character and button numbering into the platform's codes and feeds
 * ofNotifyKeyPressed and ofNotifyKeyReleased. A character key's press is held back in pendingKey
 * until the character callback names the character. If another key event or the end of a poll
 * comes first, fallbackCode supplies the code instead. The chosen code is remembered for each GLFW
 * key so the release repeats it.
 */
#include "ofGLFWInput.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "ofEvents.h"

int ofGlfwMouseButton(int glfwButton) {
    if (glfwButton == GLFW_MOUSE_BUTTON_RIGHT) return 2;
    if (glfwButton == GLFW_MOUSE_BUTTON_MIDDLE) return 1;
    return glfwButton;
}

int ofGlfwSpecialKey(int glfwKey) {
    switch (glfwKey) {
        case GLFW_KEY_ESCAPE: return OF_KEY_ESC;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER: return OF_KEY_RETURN;
        case GLFW_KEY_TAB: return OF_KEY_TAB;
        case GLFW_KEY_BACKSPACE: return OF_KEY_BACKSPACE;
        case GLFW_KEY_DELETE: return OF_KEY_DEL;
        case GLFW_KEY_LEFT: return OF_KEY_LEFT;
        case GLFW_KEY_RIGHT: return OF_KEY_RIGHT;
        case GLFW_KEY_UP: return OF_KEY_UP;
        case GLFW_KEY_DOWN: return OF_KEY_DOWN;
        case GLFW_KEY_HOME: return OF_KEY_HOME;
        case GLFW_KEY_END: return OF_KEY_END;
        default: return -1;
    }
}

bool ofGlfwTypesCharacter(int glfwKey) {
    return (glfwKey >= GLFW_KEY_SPACE && glfwKey <= GLFW_KEY_GRAVE_ACCENT) || glfwKey == GLFW_KEY_WORLD_1 ||
           glfwKey == GLFW_KEY_WORLD_2 || (glfwKey >= GLFW_KEY_KP_0 && glfwKey <= GLFW_KEY_KP_ADD) ||
           glfwKey == GLFW_KEY_KP_EQUAL;
}

namespace {

// What a character key types when no character event follows its press
// (with Control held, say): the US layout's character.
int fallbackCode(int glfwKey, int mods) {
    if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) {
        // GLFW numbers letter keys by their uppercase ASCII code, so with Shift GLFW_KEY_W stays
        // 87 ('W') and without it becomes 119 ('w').
        return (mods & GLFW_MOD_SHIFT) ? glfwKey : glfwKey - GLFW_KEY_A + 'a';
    }
    if (glfwKey >= GLFW_KEY_KP_0 && glfwKey <= GLFW_KEY_KP_9) return glfwKey - GLFW_KEY_KP_0 + '0';
    switch (glfwKey) {
        case GLFW_KEY_KP_DECIMAL: return '.';
        case GLFW_KEY_KP_DIVIDE: return '/';
        case GLFW_KEY_KP_MULTIPLY: return '*';
        case GLFW_KEY_KP_SUBTRACT: return '-';
        case GLFW_KEY_KP_ADD: return '+';
        case GLFW_KEY_KP_EQUAL: return '=';
        // Digits and punctuation already carry their unshifted US character as their GLFW number.
        default: return glfwKey;
    }
}

}  // namespace

void ofGlfwKeyboard::pressPending(int code) {
    int key = pendingKey;
    pendingKey = -1;
    // Recording the code under the GLFW key lets the release report exactly this code, even if
    // Shift was let go first.
    heldCodes[key] = code;
    ofNotifyKeyPressed(code);
}

void ofGlfwKeyboard::key(int glfwKey, int action, int mods) {
    // Any new key event means the pending press got no character event, so it is announced now
    // with its fallback code.
    if (pendingKey != -1) pressPending(fallbackCode(pendingKey, pendingMods));
    if (action == GLFW_PRESS || action == GLFW_REPEAT) {
        if (ofGlfwTypesCharacter(glfwKey)) {
            pendingKey = glfwKey;  // announced when its character arrives
            pendingMods = mods;
            return;
        }
        int code = ofGlfwSpecialKey(glfwKey);
        if (code != -1) ofNotifyKeyPressed(code);
        return;
    }
    if (action != GLFW_RELEASE) return;
    auto held = heldCodes.find(glfwKey);
    if (held != heldCodes.end()) {
        int code = held->second;
        heldCodes.erase(held);
        ofNotifyKeyReleased(code);
        return;
    }
    // A release with no recorded press still reports a code worked out from the key alone.
    int code = ofGlfwTypesCharacter(glfwKey) ? fallbackCode(glfwKey, mods) : ofGlfwSpecialKey(glfwKey);
    if (code != -1) ofNotifyKeyReleased(code);
}

void ofGlfwKeyboard::character(unsigned int codepoint) {
    // Values past the last Unicode code point are dropped.
    if (codepoint > 0x10FFFFu) return;
    int code = static_cast<int>(codepoint);
    if (pendingKey != -1) {
        pressPending(code);
    } else {
        ofNotifyKeyPressed(code);  // text from an input method: no key to release
    }
}

void ofGlfwKeyboard::endOfEvents() {
    // Announces a press whose character never arrived during this poll.
    if (pendingKey != -1) pressPending(fallbackCode(pendingKey, pendingMods));
}
