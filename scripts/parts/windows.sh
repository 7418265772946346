# The native Win32 program, cross-compiled with mingw-w64: the core's tests
# under Wine, the ZIP and the installer (checked under Wine), then the
# end-to-end suite driving the .exe under Wine on Xvfb. The first Wine run
# makes the build's prefix. The package test makes the ZIP as a release does
# (Info-ZIP's zip), reads it back (unzip) and waits for the installed game's
# window (xwininfo).
drelot_install_missing "${drelot_test_packages[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis \
    zip unzip x11-utils
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
cmake --preset windows-e2e
cmake --build --preset windows-e2e
ctest --preset windows-e2e
