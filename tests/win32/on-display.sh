#!/bin/sh
# on-display.sh WINEPREFIX COMMAND...: runs a command under Wine on an X
# server of its own (Xvfb). Wine's server, which outlives the program by a
# few seconds, is waited for while the display is still there, so that no
# process of the prefix loses its display.
prefix=$1
shift
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    sh -c '"$@"; status=$?; WINEPREFIX="$0" wineserver -w; exit $status' "$prefix" "$@"
