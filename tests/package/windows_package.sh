#!/bin/sh
# The Windows program as it ships: it imports only Windows' own DLLs and
# carries its icon, version record and manifest; the
# ZIP, made as a release makes it, holds the program, a README.txt on running
# it and the LICENSE, and nothing else; the installer, run silently
# under Wine, puts the ZIP's files, a Start-menu entry and an uninstall entry
# in place, and its uninstaller, run while the game is open, closes the game
# and takes them all away again. Runs on an X display (the game's window).
#   windows_package.sh BUILD_DIR OBJDUMP WINDRES
set -eu
build=$1
objdump=$2
windres=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

dlls=$("$objdump" -p "$build/dreloT.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'a-z' 'A-Z' | sort)
[ -n "$dlls" ] || fail "no imports read from dreloT.exe"
for dll in $dlls; do
    case "$dll" in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | SHELL32.DLL | COMCTL32.DLL | MSVCRT.DLL | ADVAPI32.DLL) ;;
    *) fail "dreloT.exe needs $dll, which Windows does not bring" ;;
    esac
done

resources=$("$windres" -i "$build/dreloT.exe" -O rc)
has() { echo "$resources" | grep -q "$1" || fail "dreloT.exe has no $2"; }
has 'Has 4 elements' "icon at four sizes"
has 'BLOCK "041504E2"' "Polish version strings in code page 1250"
has 'VALUE "ProductName", "DreloO"' "product name"
has 'PerMonitorV2' "per-monitor DPI awareness in its manifest"
has 'Microsoft.Windows.Common-Controls' "common controls 6 in its manifest"
has 'activeCodePage.*UTF-8' "UTF-8 code page in its manifest"

out="$build/packages"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
installer=$(ls "$out"/dreloT-*-win64.exe)
name=$(basename "$installer" .exe)
# The version record's numbers are the version that the file names carry.
version=${name#dreloT-}
version=${version%-win64}
has "FILEVERSION $(echo "$version" | sed "s/\./, /g")" "file version $version"
has "PRODUCTVERSION $(echo "$version" | sed "s/\./, /g")" "product version $version"
cmake --install "$build" --prefix "$out/tree" >/dev/null
packaging=$(dirname "$0")/../../packaging/windows
# Whatever is installed ships in both the ZIP and the installer: their list
# leaves nothing out.
installed=$(cd "$out/tree" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort "$packaging/files.txt")" ] ||
    fail "the installed tree holds $(echo $installed), files.txt names $(echo $(cat "$packaging/files.txt"))"
zip="$out/$name.zip"
"$packaging/zip.sh" "$out/tree" "$zip" "$name"
listing=$(unzip -Z1 "$zip")
[ "$(echo $listing)" = "$name/dreloT.exe $name/README.txt $name/LICENSE" ] ||
    fail "$(basename "$zip") holds $(echo $listing)"
unzip -p "$zip" "$name/README.txt" | grep -q 'double-click' || fail "README.txt does not say how to start it"

prefix="$build/wineprefix"
target='C:\DreloT-package-test'
dir="$prefix/drive_c/DreloT-package-test"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\DreloT'
# Whatever an earlier run that failed half-way left installed.
rm -rf "$dir"
"$build/wine-run" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
"$build/wine-run" "$installer" /S "/D=$target"
[ -f "$dir/dreloT.exe" ] || fail "the installer did not put dreloT.exe in place"
[ -f "$dir/README.txt" ] && [ -f "$dir/LICENSE" ] || fail "the installer left out README.txt or LICENSE"
[ -f "$dir/Uninstall.exe" ] || fail "the installer wrote no uninstaller"
[ "$(cd "$dir" && find . -type f ! -name Uninstall.exe -printf '%P\n' | LC_ALL=C sort)" = \
    "$(echo "$listing" | sed "s|^$name/||" | LC_ALL=C sort)" ] ||
    fail "the installer put other files in place than the ZIP holds: $(ls "$dir")"
link=$(find "$prefix/drive_c" -path '*Start Menu*' -name 'DreloT.lnk')
[ -n "$link" ] || fail "no Start-menu entry"
"$build/wine-run" reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry in the registry"

# Uninstalled while the game runs: the game is closed, and nothing is left.
"$build/wine-run" "$dir/dreloT.exe" &
game=$!
trap 'kill $game 2>/dev/null; WINEPREFIX="$prefix" wineserver -k 2>/dev/null' EXIT
tenths=0
until xwininfo -root -tree | grep -qF '".:DreloT:.'; do
    [ $tenths -lt 600 ] || fail "the installed game showed no window within 60 s"
    sleep 0.1
    tenths=$((tenths + 1))
done
# _?= keeps the uninstaller in place, so that it ends before we look.
"$build/wine-run" "$dir/Uninstall.exe" /S "_?=$target" || fail "the uninstaller failed while the game ran"
tenths=0
while kill -0 $game 2>/dev/null; do
    [ $tenths -lt 200 ] || fail "the game still runs 20 s after the uninstaller ended"
    sleep 0.1
    tenths=$((tenths + 1))
done
wait $game || fail "the game closed by the uninstaller ended with code $?"
trap - EXIT
[ ! -f "$dir/dreloT.exe" ] || fail "the uninstaller left dreloT.exe"
[ ! -f "$link" ] || fail "the uninstaller left the Start-menu entry"
! "$build/wine-run" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left the registry entry"
rm -rf "$dir"
echo "imports: $(echo $dlls); $(basename "$zip"): $(echo $listing); installed and uninstalled"
