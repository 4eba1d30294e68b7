#include "direct_rendering.h"

#include "engine/log.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

// libX11 is loaded by SDL's X11 driver already; looking it up by name keeps
// the game free of a link to it (and working where it is absent).
struct Xlib {
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);

    void* Library = SDL_LoadObject("libX11.so.6");
    OpenDisplay Open = Library ? reinterpret_cast<OpenDisplay>(SDL_LoadFunction(Library, "XOpenDisplay")) : nullptr;
    QueryExtension Query =
        Library ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(Library, "XQueryExtension")) : nullptr;
    CloseDisplay Close = Library ? reinterpret_cast<CloseDisplay>(SDL_LoadFunction(Library, "XCloseDisplay")) : nullptr;

    Xlib() = default;
    Xlib(const Xlib&) = delete;
    Xlib& operator=(const Xlib&) = delete;
    ~Xlib() {
        if (Library) SDL_UnloadObject(Library);
    }
    bool Usable() const { return Open && Query && Close; }
};

}  // namespace

bool PreferSoftwareRendererWithoutDirectRendering() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    Xlib x;
    if (!x.Usable()) return false;
    void* display = x.Open(nullptr);
    if (!display) return false;
    auto has = [&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return x.Query(display, name, &opcode, &event, &error) != 0;
    };
    // A graphics card reaches a client through DRI3 or DRI2 (Mesa's drivers) or
    // NVIDIA's own extension; without them OpenGL here runs on the CPU.
    const bool direct = has("DRI3") || has("DRI2") || has("NV-GLX");
    x.Close(display);
    if (direct) return false;
    // The window's frame buffer too: by default SDL backs it with an OpenGL
    // texture, which would load the CPU rasteriser all the same.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    log::Info("The display offers no direct rendering: drawing with SDL's software renderer.");
    return true;
}

}  // namespace engine
