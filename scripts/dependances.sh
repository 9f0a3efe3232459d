# Sourced by run.sh and test.sh: installs the Debian packages that are missing.
# Usage: installer_paquets PAQUET...

installer_paquets() {
  local manquants=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${manquants[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Il faut être root (ou avoir sudo) pour installer : ${manquants[*]}" >&2; return 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
}

# What building and running the program needs (QtSvg only to render the icons
# at build time).
PAQUETS_PROGRAMME=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n)
# What the test suite needs on top of it.
PAQUETS_TESTS=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils libxml2-utils
  shared-mime-info e2fsprogs ccache
  # Reading back the text of the PDFs the program writes, and its CSV with a
  # parser that is not ours.
  poppler-utils python3
  # The Debian package and its documents: building and checking the .deb, the
  # metainfo, the manual pages, the completion.
  dpkg-dev file lintian appstream groff man-db bash-completion pkgconf)
# What the Windows build and its tests under Wine need: the MinGW-w64 cross
# compiler (posix threads), Wine, the installer's builder, zip, an X server;
# to try the packages: unzip, xdotool to find their windows, Qt's French texts
# for the folder, ImageMagick for the screenshots.
PAQUETS_WINDOWS=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine64 wine nsis zip
  xvfb xauth perl dpkg-dev unzip xdotool qt6-translations-l10n imagemagick)
