# One library per source folder: every .cpp in the folder (not in subfolders) belongs to it,
# so adding a unit needs no edit here.
function(hoardex_library name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  # The empty unit keeps a folder whose units are not written yet a linkable target.
  # Ninja's moc step reruns only for files it has already seen, so a header added later would
  # never be moc'ed; this list of the units is rewritten whenever one is added, and wakes it.
  set(_units ${CMAKE_CURRENT_BINARY_DIR}/${name}_units.h)
  file(CONFIGURE OUTPUT ${_units} CONTENT "// ${_src}\n")
  add_library(${name} STATIC ${_src} ${_units} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# One test program per test folder, each test run by CTest in its own process.
function(hoardex_tests name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE hoardex_testsupport ${ARG_LINK})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOARDEX_WALLPAPER_BACKEND=none;HOARDEX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               TIMEOUT 300)
endfunction()
