# yal_library(<name> SOURCES ... DEPENDS ...): one static library per folder.
function(yal_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# yal_program(<name> SOURCES ... DEPENDS ...): an executable in bin/.
function(yal_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# yal_test(<name> SOURCES ... DEPENDS ...): a GoogleTest executable registered with CTest.
# The tests find the programs in YAL_BIN_DIR and their fixtures in YAL_SOURCE_DIR.
function(yal_test name)
  if(NOT YAL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    YAL_BIN_DIR="${PROJECT_BINARY_DIR}/bin" YAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# yal_ship(<folder> FILES ...): data the programs look for in their program directory
# (drivers, macro files, the help file). Copied beside the built programs, so the build
# tree works as a program directory, and installed into share/yal, from which each user's
# program directory is seeded. <folder> is "." or a subfolder such as TREIBER.
function(yal_ship folder)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  foreach(file ${ARG_FILES})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${PROJECT_BINARY_DIR}/bin/${folder}/${name} COPYONLY)
  endforeach()
  install(FILES ${ARG_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/yal/${folder})
endfunction()
