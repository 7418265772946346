# A tool that the build runs on the build machine, whatever the build's
# target (Linux, the browser, Windows): compiled there with the machine's
# own compiler. drelot_build_tool(NAME SOURCES ... [LIBS ...] [DEPENDS ...])
# sets NAME to the tool's path, for a custom command to run and depend on;
# LIBS are the build machine's libraries it links (-lNAME).
find_program(DRELOT_BUILD_CXX NAMES g++ c++ clang++ REQUIRED)
file(GLOB DRELOT_TOOL_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.h
  ${PROJECT_SOURCE_DIR}/src/platform/font/*.h ${PROJECT_SOURCE_DIR}/src/resources/*.h ${PROJECT_SOURCE_DIR}/src/resources/art/*.h ${PROJECT_SOURCE_DIR}/tools/*.h)

function(drelot_build_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 tool "" "" "SOURCES;LIBS;DEPENDS")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${DRELOT_BUILD_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR}/src -I${DRELOT_GENERATED_INCLUDE}
      ${tool_SOURCES} ${tool_LIBS} -o ${out}
    DEPENDS ${tool_SOURCES} ${DRELOT_TOOL_HEADERS} ${tool_DEPENDS}
    COMMENT "Building ${name} for the build machine" VERBATIM)
  set(${name} ${out} PARENT_SCOPE)
endfunction()
