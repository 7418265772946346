# The game's own page with the floor program in place of the game's: the
# same caption, menu bar and styles to lay out, the same way of loading.
# cmake -DSITE_PAGE=<site's index.html> -DOUT=<framed.html> -P framed.cmake
file(READ "${SITE_PAGE}" page)
foreach(file js wasm)
  string(FIND "${page}" "\"dreloT.${file}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SITE_PAGE} does not load dreloT.${file}")
  endif()
  string(REPLACE "\"dreloT.${file}\"" "\"floor.${file}\"" page "${page}")
endforeach()
file(WRITE "${OUT}" "${page}")
