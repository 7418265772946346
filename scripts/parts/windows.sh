# The native Win32 program, cross-compiled with mingw-w64: the core's tests
# under Wine, the ZIP and the installer (checked under Wine), then the
# end-to-end suite driving the .exe under Wine on Xvfb. The first Wine run
# makes the build's prefix.
drelot_install_missing "${drelot_test_packages[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis unzip
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
cmake --preset windows-e2e
cmake --build --preset windows-e2e
ctest --preset windows-e2e
