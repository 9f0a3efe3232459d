#!/bin/sh
# Runs a program of the Windows build under Wine, as CMake's emulator: the
# MinGW run-time and Qt's DLLs found on Wine's path, Wine's own chatter off.
# ZBK_QT_WINDOWS: the Qt for Windows folder (its bin holds the DLLs).
mingw=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
export WINEPATH="$mingw;/usr/x86_64-w64-mingw32/lib${ZBK_QT_WINDOWS:+;$ZBK_QT_WINDOWS/bin}"
export WINEDEBUG=${WINEDEBUG:--all}
exec /usr/lib/wine/wine64 "$@"
