/*
 * Shows SDL's plain information box with no parent window and ignores its result.
 */
#include "engine/platform/notice.h"

#include <SDL.h>

namespace engine {

void ShowNotice(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
