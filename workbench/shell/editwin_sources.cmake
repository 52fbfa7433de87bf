# The shell's settings, palettes, external programs and text viewer, built into the shell
# library.
target_sources(yal_workbench_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/config_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/external_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_aside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wait_window.cpp
)
target_link_libraries(yal_workbench_shell PUBLIC yal_workbench_config)
