# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT

# Installation, desktop integration and the Debian package.
#
#   bin/                                    brevant, kyrlo
#   share/applications/                     org.talvik.Brevant.desktop, org.talvik.Kyrlo.desktop
#   share/icons/hicolor/scalable/apps/      org.talvik.Brevant.svg, org.talvik.Kyrlo.svg
#   share/metainfo/                         org.talvik.Brevant.metainfo.xml, org.talvik.Kyrlo.metainfo.xml
#
# The menu files follow the freedesktop layout, so they are installed on
# Linux and the BSDs only; Windows and macOS get the two programs.
#
# A build without the windows (BREVANT_GUI off, as the Windows cross build)
# installs the command-line programs alone; on Windows they sit beside
# README.md and LICENSE at the top of a ZIP (cpack -G ZIP, its default there).

option(BREVANT_INSTALL "Add the install rules and the package configuration" ${PROJECT_IS_TOP_LEVEL})
if(PROJECT_IS_TOP_LEVEL AND BREVANT_GUI)
  set(tools_default ON)
endif()
option(BREVANT_TOOLS "Build the screenshot tool that draws docs/screenshots" ${tools_default})
set(BREVANT_SCREENSHOT_URL "${WebSiteAddress}screenshots/" CACHE STRING
  "Where the web site serves docs/screenshots; the metainfo files point there")

if(BREVANT_INSTALL)
  include(GNUInstallDirs)
  if(BREVANT_GUI)
    install(TARGETS brevant kyrlo
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
      BUNDLE DESTINATION .)
  endif()
  # The command-line programs; each is a target of its own directory.
  set(cli_programs)
  foreach(program IN ITEMS brevant-calc)
    if(TARGET ${program})
      list(APPEND cli_programs ${program})
    endif()
  endforeach()
  if(WIN32)
    set(cli_destination .)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
  else()
    set(cli_destination ${CMAKE_INSTALL_BINDIR})
  endif()
  if(cli_programs)
    install(TARGETS ${cli_programs} RUNTIME DESTINATION ${cli_destination})
  endif()

  if(UNIX AND NOT APPLE AND BREVANT_GUI)
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    foreach(app IN ITEMS org.talvik.Brevant org.talvik.Kyrlo)
      configure_file(${packaging}/${app}.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${app}.metainfo.xml @ONLY)
      install(FILES ${packaging}/${app}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
      install(FILES ${packaging}/icons/${app}.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
      install(FILES ${PROJECT_BINARY_DIR}/packaging/${app}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brevant RENAME copyright)
  endif()

  # cpack -G DEB: one package with both programs, the default generator on
  # Linux and the BSDs (elsewhere cpack is told its generator). It needs the Qt 6 run-time
  # libraries and the platform plugins (the X11 and Wayland windows); the C
  # and C++ run-times, and iconv inside the C library, come with them.
  set(CPACK_PACKAGE_NAME brevant)
  set(CPACK_PACKAGE_VENDOR "Talvik")
  set(CPACK_PACKAGE_CONTACT "${ContactAddress}")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Talvik Brevant developers <${ContactAddress}>")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PIC microcontroller calculators and a Cyrillic LCD code converter")
  set(CPACK_PACKAGE_DESCRIPTION
    "Brevant works out timer, PWM, USART and EUSART baud-rate, SERIN2/SEROUT2, A/D, comparator "
    "reference and LCD custom character settings of PIC microcontrollers and puts ready-to-paste "
    "PIC BASIC lines on the clipboard. Kyrlo turns a line of Cyrillic text into the character codes "
    "of an HD44780 display with a Cyrillic ROM.")
  string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  elseif(WIN32)
    set(CPACK_GENERATOR ZIP)
  endif()
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WebSiteAddress}")
  if(BREVANT_GUI)
    set(qt_at_least "(>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 ${qt_at_least}, libqt6gui6 ${qt_at_least}, libqt6widgets6 ${qt_at_least}, qt6-qpa-plugins")
    # Qt's own texts (the buttons of message boxes) in Russian and German.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  endif()
  include(CPack)
endif()

# The pictures of docs/screenshots, drawn by the program itself; a project
# that includes this one with add_subdirectory() does not build the tool.
if(BREVANT_TOOLS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/screenshots ${PROJECT_BINARY_DIR}/tools/screenshots)
endif()

if(BREVANT_BUILD_TESTS AND BREVANT_INSTALL AND BREVANT_GUI AND UNIX AND NOT APPLE)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${PROJECT_BINARY_DIR}/tests/packaging)
endif()
