# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT

# Compiler settings every target of the project shares.
add_library(brevant_options INTERFACE)
target_compile_features(brevant_options INTERFACE cxx_std_20)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(brevant_options INTERFACE -Wall -Wextra -Wpedantic)
  # GCC 12 at -O3 warns of overlapping copies inside std::string's own
  # operator+ (GCC bug 105329), on code that has none.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(brevant_options INTERFACE -Wno-restrict)
  endif()
  if(BREVANT_SANITIZE)
    target_compile_options(brevant_options INTERFACE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(brevant_options INTERFACE -fsanitize=address,undefined)
  endif()
elseif(MSVC)
  target_compile_options(brevant_options INTERFACE /W4 /utf-8)
endif()
# The cores throw: WebAssembly has no exceptions unless they are asked for.
# A page downloads the whole module, so an optimised WebAssembly build is
# built for size (-Oz, also for the link's own passes) and optimised across
# the libraries (-flto; Emscripten then links its own libraries' LTO builds).
if(EMSCRIPTEN)
  target_compile_options(brevant_options INTERFACE -fexceptions "$<$<NOT:$<CONFIG:Debug>>:-Oz;-flto>")
  target_link_options(brevant_options INTERFACE -fexceptions "$<$<NOT:$<CONFIG:Debug>>:-Oz;-flto>")
endif()
# Windows programs built with mingw-w64 run on a bare system: the C++ and GCC
# run-times and winpthread are linked in, so no DLL has to sit beside them.
if(MINGW)
  target_link_options(brevant_options INTERFACE -static)
endif()

# brevant_header_library(<target> PACKAGE <name> [VERSION <v>] HEADERS <entries...> [DEFINES <defs...>])
# A library of headers only, from Debian's package: a native build finds it
# through its CMake package, which gives <target>; a cross build (mingw-w64,
# Emscripten) takes the build machine's copy of the named entries of
# /usr/include through a folder of links of its own, never the whole of
# /usr/include, as the same <target> with DEFINES.
function(brevant_header_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PACKAGE;VERSION" "HEADERS;DEFINES")
  if(TARGET ${target})
    return()
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    find_package(${arg_PACKAGE} ${arg_VERSION} REQUIRED)
    return()
  endif()
  set(headers ${PROJECT_BINARY_DIR}/headers/${arg_PACKAGE})
  file(MAKE_DIRECTORY ${headers})
  foreach(entry IN LISTS arg_HEADERS)
    if(NOT EXISTS ${headers}/${entry})
      file(CREATE_LINK /usr/include/${entry} ${headers}/${entry} SYMBOLIC)
    endif()
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE ${headers})
  target_compile_definitions(${target} INTERFACE ${arg_DEFINES})
endfunction()

# Without the windows (BREVANT_GUI off) a subsystem's UI part is a stand-in
# object library that nothing builds or links, so the lines a subsystem adds
# about its UI part (its links) still hold and need no condition of their own.
if(NOT BREVANT_GUI)
  set(BREVANT_UI_STANDIN ${PROJECT_BINARY_DIR}/generated/no_windows.cpp)
  file(CONFIGURE OUTPUT ${BREVANT_UI_STANDIN} CONTENT "// Built without the windows.\n")
endif()

# brevant_subsystem(<name> CORE <sources...> UI <sources...>)
# Each subsystem builds its core (no Qt) and its windows as object libraries,
# so a test links only the subsystem it checks plus the shell; brevant_core and
# brevant_ui gather every subsystem.
function(brevant_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CORE;UI")
  if(arg_CORE)
    add_library(brevant_${name}_core OBJECT ${arg_CORE})
    target_include_directories(brevant_${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brevant_${name}_core PUBLIC brevant_options)
    set_property(GLOBAL APPEND PROPERTY BREVANT_CORE_PARTS brevant_${name}_core)
  endif()
  if(arg_UI AND NOT BREVANT_GUI)
    add_library(brevant_${name}_ui OBJECT EXCLUDE_FROM_ALL ${BREVANT_UI_STANDIN})
  elseif(arg_UI)
    add_library(brevant_${name}_ui OBJECT ${arg_UI})
    target_include_directories(brevant_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(brevant_${name}_ui PUBLIC brevant_options Qt6::Widgets)
    set_target_properties(brevant_${name}_ui PROPERTIES AUTOMOC ON AUTORCC ON)
    set_property(GLOBAL APPEND PROPERTY BREVANT_UI_PARTS brevant_${name}_ui)
  endif()
endfunction()

# brevant_test(<name> LABEL core|ui [TOOLS] SOURCES <files...> LIBS <targets...>)
# TOOLS marks a test that starts programs of the host (gpasm, gpsim, gcc,
# python, man) or reads the source tree: it gets the label "tools" too, and the
# Windows run under wine leaves it out. Without the windows (BREVANT_GUI off)
# a ui test is not declared.
function(brevant_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TOOLS" "LABEL" "SOURCES;LIBS")
  if(arg_LABEL STREQUAL "ui" AND NOT BREVANT_GUI)
    return()
  endif()
  set(labels ${arg_LABEL})
  if(arg_TOOLS)
    list(APPEND labels tools)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE brevant_options ${arg_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(arg_LABEL STREQUAL "ui")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets)
    add_test(NAME ${name} COMMAND ${name})
    # A home of its own: settings, recovery copies and Qt's file dialog state
    # of tests that run side by side never meet.
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
    file(MAKE_DIRECTORY ${home})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home}")
  elseif(CMAKE_CROSSCOMPILING)
    # Each start under an emulator (wine) costs far more than a test case: one
    # CTest test per executable, every case of it in one run.
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    if(EMSCRIPTEN)
      # Run by Node, with the host's files (the tests' fixtures) as its own.
      target_link_options(${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    # Named rows: no value dump in the test names, so they stay the same from build to build.
    gtest_discover_tests(${name} NO_PRETTY_VALUES PROPERTIES LABELS core DISCOVERY_MODE PRE_TEST
      TEST_LIST ${name}_cases)
    if(arg_TOOLS)
      # The discovery passes one label only; a second script, read after it,
      # gives the cases it found both.
      set(relabel ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
      file(CONFIGURE OUTPUT ${relabel} @ONLY
        CONTENT "set_tests_properties(\${${name}_cases} PROPERTIES LABELS \"${labels}\")\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${relabel})
    endif()
  endif()
endfunction()

# brevant_translations(<target> TS_FILES <files...> SOURCES <files...> [OPTIONS <lupdate options...>]
#                      [PLURALS_TS_FILES <files...>])
# Builds the .qm files of the .ts files into <target> as resources under
# :/i18n, and gives "<target>_lupdate" (and "update_translations", which runs
# every one) that refreshes the .ts files from the source texts. A file of
# PLURALS_TS_FILES, in the language of the sources, holds only the texts with
# a count (%n) and their plural forms; "<target>_plurals_lupdate" refreshes
# it. The test of tests/translations runs the same lupdate over the same
# sources and fails on any text left without a finished translation.
function(brevant_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TS_FILES;SOURCES;OPTIONS;PLURALS_TS_FILES")
  set(options -locations none -no-obsolete ${arg_OPTIONS})
  qt_add_translations(${target}
    TS_FILES ${arg_TS_FILES}
    SOURCES ${arg_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    LUPDATE_OPTIONS ${options}
    LRELEASE_OPTIONS -silent)
  set_property(GLOBAL APPEND PROPERTY BREVANT_TRANSLATED_TARGETS ${target})
  set_property(GLOBAL PROPERTY BREVANT_TRANSLATIONS_${target}_TS ${arg_TS_FILES})
  set_property(GLOBAL PROPERTY BREVANT_TRANSLATIONS_${target}_SOURCES ${arg_SOURCES})
  set_property(GLOBAL PROPERTY BREVANT_TRANSLATIONS_${target}_OPTIONS ${options})
  if(arg_PLURALS_TS_FILES)
    set(plural_qm)
    foreach(ts ${arg_PLURALS_TS_FILES})
      get_filename_component(name ${ts} NAME_WE)
      set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
      add_custom_command(OUTPUT ${qm}
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS Qt6::lrelease ${ts}
        VERBATIM)
      list(APPEND plural_qm ${qm})
    endforeach()
    qt_add_resources(${target} "${target}_plurals"
      PREFIX /i18n
      BASE ${CMAKE_CURRENT_BINARY_DIR}
      FILES ${plural_qm})
    add_custom_target(${target}_plurals_lupdate
      COMMAND Qt6::lupdate -silent -pluralonly ${options} -I ${PROJECT_SOURCE_DIR}/src ${arg_SOURCES}
        -ts ${arg_PLURALS_TS_FILES}
      VERBATIM)
    if(TARGET update_translations)
      add_dependencies(update_translations ${target}_plurals_lupdate)
    endif()
    set_property(GLOBAL PROPERTY BREVANT_TRANSLATIONS_${target}_PLURALS_TS ${arg_PLURALS_TS_FILES})
  endif()
endfunction()
