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
  # The C++ run time goes into the program: a call that does next to nothing (a help text, a
  # small table) then maps and relocates no libstdc++ at its start, which took as long and
  # as much memory as the work. Not with the sanitizers, whose run time replaces parts of it.
  if(NOT YAL_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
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

# yal_fuzz_target(<name> SOURCES ... DEPENDS ... [SMOKE_COUNT n]): a fuzz target for a parser
# of outside input, built on platform/testing/fuzz_driver.hpp. It runs a short, repeatable
# smoke pass of n mutated inputs in CTest, and replays the inputs of earlier findings kept in
# regressions/<name>/ beside it; with YAL_LIBFUZZER (clang) it is a libFuzzer target
# instead, run by hand for as long as wanted.
function(yal_fuzz_target name)
  cmake_parse_arguments(ARG "" "SMOKE_COUNT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT YAL_BUILD_TESTS AND NOT YAL_LIBFUZZER)
    return()
  endif()
  if(NOT ARG_SMOKE_COUNT)
    set(ARG_SMOKE_COUNT 20000)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  if(YAL_LIBFUZZER)
    target_compile_definitions(${name} PRIVATE YAL_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_test(NAME ${name}_smoke COMMAND ${name} --smoke ${ARG_SMOKE_COUNT})
    set_tests_properties(${name}_smoke PROPERTIES TIMEOUT 60)
    # The inputs of earlier findings, replayed as they are.
    file(GLOB regressions ${CMAKE_CURRENT_SOURCE_DIR}/regressions/${name}/*)
    if(regressions)
      add_test(NAME ${name}_regressions COMMAND ${name} ${regressions})
    endif()
  endif()
endfunction()
