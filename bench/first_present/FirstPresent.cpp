// Preloaded (LD_PRELOAD) into a program the startup benchmark runs: the first time the program
// presents a frame with SDL_RenderPresent, the monotonic clock just after it returns is written,
// in nanoseconds, to the file CREASE_FIRST_PRESENT_FILE names. The program itself is unchanged;
// the game and the plain program are timed by the same hook.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

// SDL's own declaration, without needing its headers.
struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    static std::atomic<bool> noted{false};
    if (noted.exchange(true)) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* file = std::getenv("CREASE_FIRST_PRESENT_FILE");
    if (!file) return;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, text, std::size_t(length)) < 0) {
    }
    ::close(fd);
}
