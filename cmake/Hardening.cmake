# The hardening that Debian builds its own packages with
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all), for every Linux program of the
# build: a strong stack protector, fortified libc calls, stack clash probes,
# control-flow markers, and full RELRO with immediate binding; the compiler
# makes position-independent executables by default. Where dpkg-buildflags
# exists, its flags are taken for each of these; every one it does not give
# (Debian 12's has no stack clash or control-flow feature) comes from the
# fixed set below, which is all there is elsewhere. So Debian 12 and 13 build
# the same program, and only the hardening is taken from dpkg-buildflags:
# the presets keep their own optimisation and debug flags, and
# DRELOT_REPRODUCIBLE its own file prefix map.
if(WIN32)
  # The Windows program has ASLR, DEP and high-entropy addresses from the
  # linker. Its stack protector comes from GCC's static libssp, linked in
  # like the other runtimes: no DLL beside Windows' own (it adds ADVAPI32,
  # whose random numbers seed the guard).
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
  return()
endif()
set(drelot_hardening_features
  "stackprotector:-fstack-protector-strong"
  "fortify:-D_FORTIFY_SOURCE=2"
  "stackclash:-fstack-clash-protection"
  "branch:-fcf-protection"
  "relro:-Wl,-z,relro"
  "bindnow:-Wl,-z,now")

# Which feature of the list above a flag of dpkg-buildflags gives, if any.
function(drelot_hardening_feature flag out)
  set(feature "")
  if(flag MATCHES "^-fstack-protector")
    set(feature stackprotector)
  elseif(flag MATCHES "^-[DU]_FORTIFY_SOURCE")
    set(feature fortify)
  elseif(flag STREQUAL "-fstack-clash-protection")
    set(feature stackclash)
  elseif(flag MATCHES "^-fcf-protection")
    set(feature branch)
  elseif(flag STREQUAL "-Wl,-z,relro")
    set(feature relro)
  elseif(flag STREQUAL "-Wl,-z,now")
    set(feature bindnow)
  endif()
  set(${out} ${feature} PARENT_SCOPE)
endfunction()

set(drelot_hardening_given "")
set(drelot_hardening_flags "")
find_program(DRELOT_DPKG_BUILDFLAGS dpkg-buildflags)
if(DRELOT_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${DRELOT_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      drelot_hardening_feature("${flag}" feature)
      if(feature)
        list(APPEND drelot_hardening_given ${feature})
        list(APPEND drelot_hardening_flags ${flag})
      endif()
    endforeach()
  endforeach()
endif()
foreach(entry IN LISTS drelot_hardening_features)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 feature)
  list(GET entry 1 flag)
  if(NOT feature IN_LIST drelot_hardening_given)
    list(APPEND drelot_hardening_flags ${flag})
  endif()
endforeach()
message(STATUS "Hardening: ${drelot_hardening_flags}")

foreach(flag IN LISTS drelot_hardening_flags)
  if(flag MATCHES "^-Wl,")
    add_link_options(${flag})
  elseif(flag MATCHES "^-[DU]_FORTIFY_SOURCE")
    # The fortified calls need the optimiser; without it glibc only warns.
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()

# The checks add some 3 % to the program; the functions that nothing calls
# go, as they do from the Windows program, and pay for them.
add_compile_options(-ffunction-sections)
add_link_options(-Wl,--gc-sections)
