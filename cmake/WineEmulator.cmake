# Cross-compiled programs run on this machine under Wine: CTest's tests, and
# the game for the end-to-end tests. A prefix of the build's own, made by the
# first run, so that no user's Wine set-up is read or changed.
find_program(DRELOT_WINE wine)
if(NOT DRELOT_WINE)
  message(WARNING "wine not found: the Windows tests cannot run here")
endif()
set(DRELOT_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(DRELOT_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${DRELOT_WINE_RUN} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${DRELOT_WINE_RUN})
