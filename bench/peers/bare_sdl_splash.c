/* The bare peer of navisift's start-up in a window: a plain SDL2 program that
   opens one borderless window the size of the splash dialog (302 x 179 pixels),
   fills it with the dialog face, draws a one-pixel frame and shows the splash
   bitmap at its own size where the dialog's picture control has it, then waits
   for events; a click, Enter or Esc ends it. It draws no text: it is the least
   a program can do to show the same picture.

       bare_sdl_splash [BITMAP]      (default: res/pictures/splash.bmp)

   Built by bench/window_bench.py, and by the tests as the trivial X client the
   Xvfb harness is tried on. */

#include <SDL.h>
#include <stdio.h>

enum { windowWidth = 302, windowHeight = 179, pictureLeft = 11, pictureTop = 11 };

static void paint(SDL_Window* window, SDL_Surface* picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == NULL)
        return;
    const Uint32 face = SDL_MapRGB(surface->format, 0xC0, 0xC0, 0xC0);
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    SDL_FillRect(surface, NULL, black);
    const SDL_Rect inside = {1, 1, windowWidth - 2, windowHeight - 2};
    SDL_FillRect(surface, &inside, face);
    SDL_Rect at = {pictureLeft, pictureTop, picture->w, picture->h};
    SDL_BlitSurface(picture, NULL, surface, &at);
    SDL_UpdateWindowSurface(window);
}

int main(int argc, char** argv) {
    const char* bitmap = argc > 1 ? argv[1] : "res/pictures/splash.bmp";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_sdl_splash: %s\n", SDL_GetError());
        return 2;
    }
    /* The window's own surface, straight to X: no OpenGL renderer behind it, which would
       load a software GL and make SDL build the window a second time. Wayland has no other
       way to a window's surface than OpenGL: there SDL does as it does by default. */
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* picture = SDL_LoadBMP(bitmap);
    if (picture == NULL) {
        fprintf(stderr, "bare_sdl_splash: %s: %s\n", bitmap, SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare_sdl_splash", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                          SDL_WINDOW_BORDERLESS);
    if (window == NULL) {
        fprintf(stderr, "bare_sdl_splash: %s\n", SDL_GetError());
        SDL_FreeSurface(picture);
        SDL_Quit();
        return 2;
    }
    paint(window, picture);

    /* What ended it, said on stdout before SDL and X are taken down. */
    const char* ending = NULL;
    SDL_Event event;
    while (ending == NULL && SDL_WaitEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                ending = "quit";
                break;
            case SDL_MOUSEBUTTONUP:
                ending = "click";
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_ESCAPE)
                    ending = "key";
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    paint(window, picture);
                break;
            default:
                break;
        }
    }
    printf("ended by %s\n", ending != NULL ? ending : "a lost connection");
    fflush(stdout);
    SDL_DestroyWindow(window);
    SDL_FreeSurface(picture);
    SDL_Quit();
    return 0;
}
