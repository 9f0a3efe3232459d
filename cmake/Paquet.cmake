# The Debian package: `cpack -G DEB` in a build folder gives
# zoviv_<version>_<arch>.deb with everything `cmake --install` installs.
#
# No maintainer script: the databases that a desktop reads are refreshed by
# the file triggers of the packages that own them (shared-mime-info on
# /usr/share/mime/packages, desktop-file-utils on /usr/share/applications,
# hicolor-icon-theme on its folders, man-db on the manual pages), which
# dpkg runs whenever a package installs files there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZBK_MAINTENEUR})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZBK_MAINTENEUR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link, found by dpkg-shlibdeps (this also brings
# Qt's X11 platform plugin, which is in libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in French; xdg-email to send the orders (without it the
# program says so and copies the file's path instead).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match orders of a football game played by e-mail")
# CPack puts the summary first and indents the lines below it; an empty
# line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZBK Util zoviv (Zembak Arena Util) is the companion of the managers of
a football management game played by e-mail. It shows the team file with
the whole squad, guides the line-up of the next match footballer by
footballer under the rules of the game, shares out the bonus points and
saves the orders file to send to the game master. It also shows saved
orders and match reports. Its interface is in French.

The command-line companion zoviv-cli shows and checks the same files
without a display, for whole seasons at a time.")
include(CPack)

# Stripped as Debian strips: the compilers' notes go too.
install(CODE "set(zbk_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programme zoviv zoviv-cli)
      set(chemin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${programme}")
      if(EXISTS "${chemin}")
        execute_process(COMMAND "${zbk_strip}" --remove-section=.comment --remove-section=.note
                                "${chemin}" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])
