#include "platform/forms/message_boxes.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

void SdlMessageBoxes::Present(const MessageBoxContent& box) {
    const SDL_MessageBoxButtonData ok{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxData data{};
    data.flags = box.Icon == TMsgIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // No parent: the game's window may stand off screen while it loads, and a
    // box placed over it would be out of sight.
    data.window = nullptr;
    data.title = box.Title.c_str();
    data.message = box.Text.c_str();
    data.numbuttons = 1;
    data.buttons = &ok;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
        std::fprintf(stderr, "%s: %s\n", box.Title.c_str(), box.Text.c_str());
}

}  // namespace platform
