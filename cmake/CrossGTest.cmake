# GoogleTest for the cross-compiled tests, built from Debian's sources
# (package googletest) with the cross compiler: the two libraries only.
set(DRELOT_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${DRELOT_GTEST_SOURCE}/src/gtest-all.cc)
  message(FATAL_ERROR "GoogleTest's sources are not in ${DRELOT_GTEST_SOURCE} (Debian package googletest)")
endif()
add_library(drelot_gtest STATIC ${DRELOT_GTEST_SOURCE}/src/gtest-all.cc)
target_include_directories(drelot_gtest SYSTEM PUBLIC ${DRELOT_GTEST_SOURCE}/include
  PRIVATE ${DRELOT_GTEST_SOURCE})
add_library(drelot_gtest_main STATIC ${DRELOT_GTEST_SOURCE}/src/gtest_main.cc)
target_link_libraries(drelot_gtest_main PUBLIC drelot_gtest)
add_library(GTest::gtest ALIAS drelot_gtest)
add_library(GTest::gtest_main ALIAS drelot_gtest_main)
