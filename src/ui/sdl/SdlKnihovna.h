// SDL2 and SDL2_mixer opened at run time rather than linked: with their codecs and the
// synthesiser's libraries they are some forty libraries, and the loader's 40 ms would come before
// the window. Loaded after the window is up, they cost the start nothing.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

// Every function the media players and the game controllers call (the virtual joystick's for
// the tests).
#define KOLVAR_SDL_FUNKCE(X)                                                                       \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_EachSoundFont)                                                                           \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_HookMusicFinished)                                                                       \
    X(Mix_Init)                                                                                    \
    X(Mix_LoadMUS_RW)                                                                              \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_Pause)                                                                                   \
    X(Mix_PauseMusic)                                                                              \
    X(Mix_Paused)                                                                                  \
    X(Mix_PausedMusic)                                                                             \
    X(Mix_PlayChannelTimed)                                                                        \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_Playing)                                                                                 \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_Quit)                                                                                    \
    X(Mix_Resume)                                                                                  \
    X(Mix_ResumeMusic)                                                                             \
    X(Mix_SetPostMix)                                                                              \
    X(Mix_SetSoundFonts)                                                                           \
    X(SDL_AllocRW)                                                                                 \
    X(SDL_FreeRW)                                                                                  \
    X(SDL_GameControllerClose)                                                                     \
    X(SDL_GameControllerGetJoystick)                                                               \
    X(SDL_GameControllerOpen)                                                                      \
    X(SDL_GetError)                                                                                \
    X(SDL_IsGameController)                                                                        \
    X(SDL_JoystickAttachVirtualEx)                                                                 \
    X(SDL_JoystickClose)                                                                           \
    X(SDL_JoystickDetachVirtual)                                                                   \
    X(SDL_JoystickGetDeviceGUID)                                                                   \
    X(SDL_JoystickGetGUIDString)                                                                   \
    X(SDL_JoystickGetDeviceInstanceID)                                                             \
    X(SDL_JoystickInstanceID)                                                                      \
    X(SDL_JoystickNameForIndex)                                                                    \
    X(SDL_JoystickOpen)                                                                            \
    X(SDL_JoystickSetVirtualAxis)                                                                  \
    X(SDL_JoystickSetVirtualButton)                                                                \
    X(SDL_NumJoysticks)                                                                            \
    X(SDL_PeepEvents)                                                                              \
    X(SDL_PumpEvents)                                                                              \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_Quit)                                                                                    \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_RWFromConstMem)                                                                          \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetHintWithPriority)                                                                     \
    X(SDL_WasInit)

namespace kolvar {

// The functions of the loaded libraries, under their own names.
struct SdlKnihovna {
// Expands the KOLVAR_SDL_FUNKCE list into one member per function, each a pointer of that
// function's exact type from the SDL headers, null until NactiSdl fills it. Adding a name to the
// list both declares its member here and makes NactiSdl look up a symbol of the same name. A
// symbol that is missing fails the whole load, and its name is given in the reason. The #undef
// right after keeps this helper macro from reaching other code.
#define KOLVAR_SDL_UKAZATEL(f) decltype(&::f) f = nullptr;
    // For example, X(SDL_GetError) becomes a member SDL_GetError of type
    // decltype(&::SDL_GetError), initialised to nullptr and called through the loaded table. The
    // members reuse the functions' own names, so an unqualified call inside the struct would reach
    // the member rather than the global function.
    KOLVAR_SDL_FUNKCE(KOLVAR_SDL_UKAZATEL)
#undef KOLVAR_SDL_UKAZATEL
};

// Loads the libraries once, on any thread; later calls wait for the first. Null when they cannot
// be loaded, with the reason in chyba.
const SdlKnihovna* NactiSdl(std::string& chyba);

} // namespace kolvar
