# The shell's settings, palettes, external programs and text viewer are built into the
# shell library.
target_link_libraries(yal_workbench_shell PUBLIC yal_workbench_config)
