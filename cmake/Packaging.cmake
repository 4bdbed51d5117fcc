# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT

# Installation, desktop integration and the Debian package.
#
#   bin/                                    brevant, kyrlo, brevant-calc
#   share/applications/                     org.talvik.Brevant.desktop, org.talvik.Kyrlo.desktop
#   share/icons/hicolor/scalable/apps/      org.talvik.Brevant.svg, org.talvik.Kyrlo.svg
#   share/metainfo/                         org.talvik.Brevant.metainfo.xml, org.talvik.Kyrlo.metainfo.xml
#   share/doc/brevant/                      copyright, changelog.Debian.gz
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
  # brevant-calc's manual page (compressed as Debian's tools do) and its bash
  # completion, where bash-completion looks for them.
  if(TARGET brevant-calc AND UNIX AND NOT APPLE)
    find_program(GZIP_PROGRAM gzip REQUIRED)
    set(manual ${PROJECT_BINARY_DIR}/packaging/brevant-calc.1.gz)
    add_custom_command(OUTPUT ${manual}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
      COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/brevant-calc.1 > ${manual}
      DEPENDS ${PROJECT_SOURCE_DIR}/packaging/brevant-calc.1 VERBATIM)
    add_custom_target(brevant_calc_manual ALL DEPENDS ${manual})
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/brevant-calc.bash-completion
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME brevant-calc)
  endif()

  if(UNIX AND NOT APPLE AND BREVANT_GUI)
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    foreach(app IN ITEMS org.talvik.Brevant org.talvik.Kyrlo)
      configure_file(${packaging}/${app}.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${app}.metainfo.xml @ONLY)
      install(FILES ${packaging}/${app}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
      install(FILES ${packaging}/icons/${app}.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
      install(FILES ${PROJECT_BINARY_DIR}/packaging/${app}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
    endforeach()
    # The copyright file in Debian's machine-readable format and the changelog,
    # compressed as Debian's tools do (no name or time stamp in the gzip header).
    set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/brevant)
    configure_file(${packaging}/debian/copyright ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
    configure_file(${packaging}/debian/changelog ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
    find_program(GZIP_PROGRAM gzip REQUIRED)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
      COMMAND ${GZIP_PROGRAM} -9nc changelog > changelog.Debian.gz
      DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging VERBATIM)
    add_custom_target(brevant_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
      DESTINATION ${doc_dir})
    # The designer's character-set files (the .desktop entry's MimeType).
    install(FILES ${packaging}/org.talvik.Brevant.mime.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
  endif()

  # cpack -G DEB: one package with the three programs, the default generator
  # on Linux and the BSDs (elsewhere cpack is told its generator). Its
  # dependencies are the libraries the programs load, found by dpkg-shlibdeps
  # (package dpkg-dev), plus the Qt platform plugins (the X11 and Wayland
  # windows), which are loaded at run time and so seen by no tool.
  set(CPACK_PACKAGE_NAME brevant)
  set(CPACK_PACKAGE_VENDOR "Talvik")
  set(CPACK_PACKAGE_CONTACT "${ContactAddress}")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Talvik Brevant developers <${ContactAddress}>")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PIC microcontroller calculators and a Cyrillic LCD code converter")
  # The package's long description, as lines of at most 80 characters.
  set(CPACK_PACKAGE_DESCRIPTION
    "Brevant works out timer, PWM, USART and EUSART baud-rate, SERIN2/SEROUT2,"
    "A/D, comparator reference and LCD custom character settings of PIC"
    "microcontrollers and puts ready-to-paste PIC BASIC lines on the clipboard."
    "brevant-calc does the same calculations on the command line. Kyrlo turns a"
    "line of Cyrillic text into the character codes of an HD44780 display with a"
    "Cyrillic ROM.")
  string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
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
  # Debian's own revision of the release: the changelog's entry is 1.3.1-1.
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  if(BREVANT_GUI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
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

if(brevant_testing AND BREVANT_INSTALL AND BREVANT_GUI AND UNIX AND NOT APPLE)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${PROJECT_BINARY_DIR}/tests/packaging)
endif()
