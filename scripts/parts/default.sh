# The Qt program with every test of the core, the host, the end-to-end suite
# on Xvfb, the install and the package, and memcheck (GCC).
# clang with its sanitizer and fuzzer runtimes, and valgrind, serve the tests only.
drelot_install_missing "${drelot_test_packages[@]}" "${drelot_clang_packages[@]}" valgrind
cmake --preset default
cmake --build --preset default
ctest --preset default
