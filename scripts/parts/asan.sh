# Again under AddressSanitizer and UndefinedBehaviorSanitizer (clang), with a
# one-minute run of the fuzz target.
drelot_install_missing "${drelot_test_packages[@]}" clang-14 'libclang-rt-14-dev|libclang-common-14-dev' valgrind
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
