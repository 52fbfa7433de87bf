# The workbench's settings and desktop files and its colour palettes: plain data and files,
# no framework, so they build and test on their own.
yal_library(yal_workbench_config SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/config_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palettes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_start.cpp
  DEPENDS yal_common yal_platform
)

yal_test(workbench_config_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tests/config_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/desktop_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/palettes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/program_start_test.cpp
  DEPENDS yal_workbench_config yal_workbench_shell yal_test_support
)
if(TARGET workbench_config_tests AND TARGET resettor)
  add_dependencies(workbench_config_tests resettor)
endif()
