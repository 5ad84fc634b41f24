#pragma once

#include <GL/glew.h>

// The application switches the depth test with plain glEnable / glDisable.
// Shapes are batched, so the switch has to land between the right shapes:
// these two calls are routed through the renderer, which records the change in
// its command stream. Platform code that needs the raw call writes (glEnable)(cap).
void ofRendererEnable(GLenum capability);
void ofRendererDisable(GLenum capability);
bool ofRendererIsEnabled(GLenum capability);

#define glEnable(capability) ofRendererEnable(capability)
#define glDisable(capability) ofRendererDisable(capability)
