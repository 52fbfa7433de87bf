# The configuration, desktop and external-program commands on the real workbench.
yal_test(workbench_settings_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/external_programs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_dir_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_commands_test.cpp
  DEPENDS yal_workbench_shell_testing yal_workbench_editor
)
if(TARGET workbench_settings_tests)
  add_dependencies(workbench_settings_tests markolan resettor glyphner sektorix yal_help_file)
endif()
