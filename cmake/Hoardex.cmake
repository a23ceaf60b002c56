# Ninja's moc step reruns only when a file it has already seen changes, so a header or source
# added to a globbed folder later would never be moc'ed (a missing moc_*.cpp or *.moc, or a
# vtable link error). This list of the target's files is rewritten whenever one is added or
# removed; moc sees it as one of the target's headers, and its change wakes the moc step.
function(hoardex_moc_watch target)
  set(_units ${CMAKE_CURRENT_BINARY_DIR}/${target}_units.h)
  file(CONFIGURE OUTPUT ${_units} CONTENT "// ${ARGN}\n")
  target_sources(${target} PRIVATE ${_units})
endfunction()

# The unit files of a folder; RECURSE takes its sub-folders too, so that a new folder of a
# library can never be left out of the build.
function(hoardex_sources out dir recurse)
  set(_patterns ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  if(recurse)
    file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${_patterns})
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${_patterns})
  endif()
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# One library per source folder: every unit in the folder belongs to it (RECURSE: and in its
# sub-folders), so adding a unit needs no edit here.
function(hoardex_library name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LINK" ${ARGN})
  hoardex_sources(_src ${dir} ${ARG_RECURSE})
  add_library(${name} STATIC ${_src})
  hoardex_moc_watch(${name} ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# One test program per test folder and its sub-folders, each test run by CTest in its own
# process.
function(hoardex_tests name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  hoardex_moc_watch(${name} ${_src})
  target_link_libraries(${name} PRIVATE hoardex_testsupport ${ARG_LINK})
  # Tests that check the layout of the sources read them from here.
  target_compile_definitions(${name} PRIVATE HOARDEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOARDEX_WALLPAPER_BACKEND=none"
               TIMEOUT 300)
endfunction()

# Gives a program its version block: the file version as four numbers, a translation (language
# and code page) and string values, kept in the ELF section ".hoardex_version" of the program
# file, where TVersionInfo reads them without running the program. Use it on each program:
#
#   hoardex_version_block(pictavo
#     FILE_VERSION "1.0.1.344"
#     STRINGS Comments "Catalogues collections of pictures"
#             FileDescription "Pictavo" InternalName "Pictavo" ProductVersion "1.0.1"
#             LegalCopyright "...")
#
# STRINGS takes name/value pairs; "FileVersion" defaults to FILE_VERSION. TRANSLATION takes
# the language and code page as four hexadecimal digits each (default 0409 04E4). Values keep
# to one line (line breaks become blanks) and cannot hold ";" (CMake lists).
function(hoardex_version_block target)
  cmake_parse_arguments(ARG "" "FILE_VERSION" "TRANSLATION;STRINGS" ${ARGN})
  if(NOT ARG_FILE_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "hoardex_version_block: FILE_VERSION must be four numbers, not '${ARG_FILE_VERSION}'")
  endif()
  foreach(_n ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    if(_n GREATER 65535)
      message(FATAL_ERROR "hoardex_version_block: each part of FILE_VERSION must be at most 65535")
    endif()
  endforeach()
  if(NOT ARG_TRANSLATION)
    set(ARG_TRANSLATION 0409 04E4)
  endif()
  list(LENGTH ARG_TRANSLATION _tn)
  if(NOT _tn EQUAL 2)
    message(FATAL_ERROR "hoardex_version_block: TRANSLATION takes a language and a code page")
  endif()
  list(GET ARG_TRANSLATION 0 _lang)
  list(GET ARG_TRANSLATION 1 _page)
  string(TOLOWER "${_lang}${_page}" _translation)
  if(NOT _translation MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "hoardex_version_block: TRANSLATION must be hexadecimal")
  endif()
  list(LENGTH ARG_STRINGS _sn)
  math(EXPR _odd "${_sn} % 2")
  if(_odd)
    message(FATAL_ERROR "hoardex_version_block: STRINGS takes name/value pairs")
  endif()
  if(NOT "FileVersion" IN_LIST ARG_STRINGS)
    list(APPEND ARG_STRINGS FileVersion "${ARG_FILE_VERSION}")
    math(EXPR _sn "${_sn} + 2")
  endif()

  set(_block "HOARDEX-VERSION-BLOCK 1\n\\FixedFileInfo=${ARG_FILE_VERSION}\n")
  string(APPEND _block "\\VarFileInfo\\Translation=${_translation}\n")
  if(_sn GREATER 0)
    math(EXPR _last "${_sn} - 1")
    foreach(_i RANGE 0 ${_last} 2)
      math(EXPR _v "${_i} + 1")
      list(GET ARG_STRINGS ${_i} _name)
      list(GET ARG_STRINGS ${_v} _value)
      string(REGEX REPLACE "[\r\n]" " " _value "${_value}")
      string(APPEND _block "\\StringFileInfo\\${_translation}\\${_name}=${_value}\n")
    endforeach()
  endif()

  # As a C string literal: backslashes, quotes and line ends escaped.
  string(REPLACE "\\" "\\\\" _literal "${_block}")
  string(REPLACE "\"" "\\\"" _literal "${_literal}")
  string(REPLACE "\n" "\\n\"\n    \"" _literal "${_literal}")
  set(_source "// Written by hoardex_version_block(); rewritten when the values change.\n")
  string(APPEND _source "__attribute__((section(\".hoardex_version\"), used))\n")
  string(APPEND _source "static const char hoardex_version_block[] =\n    \"${_literal}\";\n")
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
  # Rewritten only when it changes, so that a configure does not relink every program.
  set(_old "")
  if(EXISTS ${_file})
    file(READ ${_file} _old)
  endif()
  if(NOT _old STREQUAL _source)
    file(WRITE ${_file} "${_source}")
  endif()
  target_sources(${target} PRIVATE ${_file})
endfunction()

# Fails the configure when `target` links any of the named libraries, directly or through
# another library: the layers stay one-way (the dialogs and the wallpaper changer never pull in
# the catalogue window).
function(hoardex_forbid_links target)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_links ${_t} LINK_LIBRARIES)
    if(NOT _links)
      continue()
    endif()
    foreach(_l ${_links})
      if(_l IN_LIST ARGN)
        message(FATAL_ERROR "${target} must not link ${_l} (through ${_t})")
      endif()
      list(APPEND _todo ${_l})
    endforeach()
  endwhile()
endfunction()
