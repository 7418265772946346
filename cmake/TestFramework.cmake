# GoogleTest for the toolchain at hand, found once for the tests and the
# test kit alike.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/cmake/CrossGTest.cmake)
elseif(EMSCRIPTEN)
  # Debian packs GoogleTest as sources too: em++ builds them for the core's
  # tests under Node.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
