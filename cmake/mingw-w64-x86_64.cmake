# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix
# variant of the compiler, because the win32 one has no std::thread or
# std::mutex in its standard library.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRELOT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRELOT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRELOT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DRELOT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DRELOT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One executable that needs nothing beside Windows' own DLLs: the C++ and
# GCC runtimes and winpthread are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# -O2 rather than -O3: at -O3 MinGW GCC 12 inlines std::string's copies
# deeply enough to warn of overlapping memcpy that cannot happen (-Wrestrict),
# and the test builds treat warnings as errors.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build")
