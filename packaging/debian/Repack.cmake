# Run by cpack once it has made the package: packs the same files and control
# data again with dpkg-deb, the same byte for byte wherever and whenever it is
# built. dpkg-deb dates the archive members SOURCE_DATE_EPOCH, sorts the
# entries and makes root their owner; the modes are set here, not left to the
# umask of whoever builds.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND chmod -R u=rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
