# One library per source folder: every .cpp in the folder (not in subfolders) belongs to it,
# so adding a unit needs no edit here.
function(hoardex_library name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  # The empty unit keeps a folder whose units are not written yet a linkable target.
  add_library(${name} STATIC ${_src} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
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
