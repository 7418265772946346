# The test command again in a fresh Debian 13 root made from Debian's
# archive (scripts/debian13-root): every part there, or only those named
# after it (`scripts/test debian13 default`). First the Debian package that
# scripts/release builds here, on this machine's release, is installed
# there with apt and must show its window: one package serves both
# releases. Needs root (sudo when not root) and builds only what is
# committed.
drelot_install_missing mmdebstrap
debian13_sudo=()
[ "$(id -u)" -ne 0 ] && debian13_sudo=(sudo)
rm -rf build/debian13/package
scripts/release --only linux --dist build/debian13/package
"${debian13_sudo[@]}" scripts/debian13-root build/debian13 build/debian13/package/dreloT_*.deb \
    "${debian13_parts[@]}"
