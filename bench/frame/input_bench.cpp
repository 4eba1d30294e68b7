// What reading input costs the frame loop in a real window, apart from the rest of
// a frame: one SdlInput::Poll a frame with a frame's sleep between (caches as cold
// as the game's), and the CPU of resting on a still screen 0.1 s at a time, with
// and without a gamepad connected (SDL's virtual pad, which SDL reads like a real one).
// Needs a display (bench/frame/input.sh runs it on Xvfb).
//   build/bin/input_bench [frames]
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Poll(engine::SdlInput& input) {
    std::vector<engine::InputEvent> events;
    input.Poll(events);
}

// Microseconds of CPU per Poll, a 1/30 s sleep between polls as between frames.
void PollPerFrame(engine::SdlInput& input, int frames, const char* what) {
    std::vector<double> us;
    for (int i = 0; i < frames; ++i) {
        const double start = ThreadSeconds();
        Poll(input);
        us.push_back((ThreadSeconds() - start) * 1e6);
        SDL_Delay(33);
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us) sum += u;
    std::printf("poll a frame, %-13s mean %6.1f us, median %6.1f us (%d frames)\n", what,
                sum / static_cast<double>(us.size()), us[us.size() / 2], frames);
}

// Share of a core while the loop rests 0.1 s at a time, as on a still screen.
void Resting(engine::SdlInput& input, const char* what) {
    constexpr int RESTS = 20;
    const double start = ThreadSeconds();
    const Uint64 wallStart = SDL_GetTicks64();
    for (int i = 0; i < RESTS; ++i) {
        input.WaitForInput(0.1);
        Poll(input);
    }
    const double wall = static_cast<double>(SDL_GetTicks64() - wallStart) / 1000.0;
    std::printf("resting,      %-13s %6.2f %% of a core (%.1f s)\n", what, (ThreadSeconds() - start) / wall * 100.0,
                wall);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    engine::SdlInput input;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("video driver %s\n", SDL_GetCurrentVideoDriver());
    SDL_Window* window = SDL_CreateWindow("input bench", 0, 0, 320, 200, SDL_WINDOW_SHOWN);
    for (int i = 0; i < 10; ++i) {
        Poll(input);
        SDL_Delay(20);
    }
    PollPerFrame(input, frames, "no pad:");
    Resting(input, "no pad:");

    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Bench pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    if (index < 0) {
        std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
        return 1;
    }
    Poll(input);  // opens it
    PollPerFrame(input, frames, "a pad open:");
    Resting(input, "a pad open:");
    SDL_JoystickDetachVirtual(index);
    Poll(input);
    SDL_DestroyWindow(window);
    return 0;
}
