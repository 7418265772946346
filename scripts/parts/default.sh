# The Qt program with every test of the core, the host, the end-to-end suite
# on Xvfb, the install and the package, and memcheck (GCC).
# clang with its sanitizer and fuzzer runtimes, and valgrind, serve the tests only;
# so do the window manager of the end-to-end tests and the Wayland compositor
# with Qt's Wayland platform.
drelot_install_missing clang-14 'libclang-rt-14-dev|libclang-common-14-dev' valgrind openbox weston qt6-wayland
cmake --preset default
cmake --build --preset default
ctest --preset default
