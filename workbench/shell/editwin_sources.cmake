# The shell's settings, palettes, external programs and text viewer, built into the shell
# library. The editor windows' library registers its commands through the shell's one
# installation place, so the two static libraries depend on each other.
target_sources(yal_workbench_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/config_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/external_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_aside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wait_window.cpp
)
target_link_libraries(yal_workbench_shell PUBLIC yal_workbench_config yal_workbench_editor yal_workbench_print)
# The parts reach each other through the shell in chains longer than the two rounds of the
# cycle a linker is given by default (the shell pulls in a part that needs the editor, which
# needs the shell again, ...): with other optimisation settings, a symbol of the editor was
# then needed after its last appearance on the command line.
set_property(TARGET yal_workbench_shell PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
