# Again under AddressSanitizer and UndefinedBehaviorSanitizer (clang), with a
# one-minute run of the fuzz target.
drelot_install_missing "${drelot_test_packages[@]}" "${drelot_clang_packages[@]}" valgrind
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
