// The least a program can do to show a picture: open a window of the game's size, draw one simple picture with the
// same drawing device and settings, and say how long that took from the start of the process. The game's own first
// picture is measured the same way and compared with this.
#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/platform/process_clock.h"
#include "engine/platform/process_memory.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "no drawing: %s\n", SDL_GetError());
        return 1;
    }
    // A pale wall, a floor and one soft-cornered box: a few triangles, as a first screen would draw.
    SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xDC, 0xFF);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 0xF2, 0xDD, 0xC0, 0xFF);
    SDL_Rect floor{0, HEIGHT * 3 / 4, WIDTH, HEIGHT / 4};
    SDL_RenderFillRect(renderer, &floor);
    const SDL_Color box{0xFF, 0x7B, 0x72, 0xFF};
    const SDL_Vertex corners[4] = {
        {{540, 300}, box, {0, 0}}, {{740, 300}, box, {0, 0}}, {{740, 500}, box, {0, 0}}, {{540, 500}, box, {0, 0}}};
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, triangles, 6);
    SDL_RenderPresent(renderer);
    double firstFrame = engine::MillisecondsSinceProcessStart();

    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("{\"first_frame_ms\":%.1f,\"peak_kib\":%zu,\"driver\":\"%s\",\"video\":\"%s\"}\n", firstFrame,
                engine::ReadProcessMemory().peakKiB, info.name, SDL_GetCurrentVideoDriver());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
