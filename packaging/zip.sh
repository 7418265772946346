#!/bin/sh
# Writes a ZIP that comes out the same byte for byte wherever and whenever it
# is made: the entries in the order given, under one top folder, each dated
# SOURCE_DATE_EPOCH (the commit's time; now when unset), read-write for the
# owner and readable by all (executable where the file is), with no owner,
# no Unix times and no folder entries. ZIP dates are local times, so zip
# runs in UTC.
#   zip.sh OUT.zip TOP FILE...     (each FILE lands in TOP/ under its own name,
#                                   or under NAME when given as FILE=NAME)
set -eu
out=$(realpath -m "$1")
top=$2
shift 2
stamp=${SOURCE_DATE_EPOCH:-$(date +%s)}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$top"
names=
for file in "$@"; do
    case $file in
    *=*) name=${file#*=}; file=${file%%=*} ;;
    *) name=$(basename "$file") ;;
    esac
    mkdir -p "$(dirname "$stage/$top/$name")"
    cp "$file" "$stage/$top/$name"
    if [ -x "$file" ]; then mode=755; else mode=644; fi
    chmod "$mode" "$stage/$top/$name"
    touch -d "@$stamp" "$stage/$top/$name"
    names="$names $top/$name"
done
rm -f "$out"
# shellcheck disable=SC2086 # the names have no spaces: they are ours
(cd "$stage" && TZ=UTC0 zip -X -D -9 -q "$out" $names)
