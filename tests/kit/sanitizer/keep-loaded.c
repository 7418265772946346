// Preloaded into every process of the sanitizer build's tests: no shared
// library is ever unloaded. LeakSanitizer checks at exit, after Qt has
// closed its plugins and Mesa its drivers; memory that such a library still
// holds would then be reported from an unknown module, which no suppression
// can name. Kept loaded, what the library still holds stays reachable from
// its globals, and a library's own leaks keep its name for tests/lsan.supp.
// Our code is linked into the programs, never unloaded, and judged in full.
#include <dlfcn.h>

int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
