/* Linked into the sanitized programs that open the SDL drivers, so that LeakSanitizer reports
 * the game's leaks and not the drivers'.
 *
 * Mesa unloads its OpenGL driver modules when SDL shuts video down, before the report at exit,
 * and a block whose frames lie in an unloaded module can be neither named nor suppressed by
 * module. Defined in the program, this dlclose binds ahead of the C library's for every module
 * and unloads nothing: the drivers stay mapped to the end, and what they still hold is reachable
 * from their own globals. What the drivers' libraries truly lose is let through by name in
 * lsan.supp, which these programs read by default. */
#include <dlfcn.h>

int dlclose(void* handle) {
    (void)handle;
    return 0;
}

/* Options given in LSAN_OPTIONS come after these and win. */
const char* __lsan_default_options(void) {
    return "suppressions=\"" CREASE_LSAN_SUPPRESSIONS "\"";
}
