#pragma once
// Choosing SDL's software renderer before the window opens, where OpenGL could
// only be drawn by the CPU: finding that out by making an OpenGL renderer
// first loads the CPU rasteriser (tens of megabytes of code) and costs the
// game about a tenth of a second at every start.

namespace engine {

// On X11, and unless a renderer or the window's frame buffer was asked for
// (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION), asks SDL for its software
// renderer when the display offers no direct rendering. Call with the video
// subsystem started, before the window is made. True when it asked.
bool PreferSoftwareRendererWithoutDirectRendering();

}  // namespace engine
