# cmake --install: the programs in bin, the shipped data in share/yal, the manual pages in
# share/man. cpack -G DEB turns the same into a Debian package.
set(YAL_INSTALLED_PROGRAMS yal markolan tablexor glyphner resettor sektorix clustrax punktor)
foreach(program ${YAL_INSTALLED_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/demo/DEMO.LAB DESTINATION ${CMAKE_INSTALL_DATADIR}/yal)

set(CPACK_PACKAGE_NAME yal)
set(CPACK_PACKAGE_VENDOR "YAL suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "German workbench for serially numbered labels on ESC/P dot-matrix printers")
set(CPACK_PACKAGE_DESCRIPTION
    "YAL is a full-screen text workbench (editor, label workshop, font designer for\ndownloadable printer characters, printer output, file manager, sector editing) and\nsix command-line programs for printing serially numbered labels and type plates on\n9-pin and 24-pin ESC/P printers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "YAL suite maintainers <maintainers@users.noreply.c-seed-19868020.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the programs link (the C++ runtime, libcups, cairo) become the
# package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print preview draws the printer's built-in characters with DejaVu Sans Mono.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db")
set(CPACK_GENERATOR DEB)
include(CPack)
