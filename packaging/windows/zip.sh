#!/bin/sh
# The Windows ZIP: the files that files.txt names, taken from the installed
# tree in that order. The installer takes the same list (CMakeLists.txt).
#   packaging/windows/zip.sh TREE OUT.zip TOP
set -eu
here=$(dirname "$0")
tree=$1
out=$2
top=$3
set --
while IFS= read -r name; do
    set -- "$@" "$tree/$name"
done <"$here/files.txt"
exec "$here/../zip.sh" "$out" "$top" "$@"
