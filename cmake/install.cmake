# cmake --install: the programs in bin, the shipped data in share/yal, the manual pages in
# share/man. cpack -G DEB turns the same into a Debian package.
set(YAL_INSTALLED_PROGRAMS yal markolan tablexor glyphner resettor sektorix clustrax punktor)
foreach(program ${YAL_INSTALLED_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/demo/DEMO.LAB ${PROJECT_SOURCE_DIR}/demo/CODES.LAB DESTINATION ${CMAKE_INSTALL_DATADIR}/yal)

# gcc and the C library leave their version strings in a .comment section of every
# program; the package does without them.
find_program(YAL_OBJCOPY NAMES objcopy REQUIRED)
foreach(program ${YAL_INSTALLED_PROGRAMS})
  if(TARGET ${program})
    install(CODE "execute_process(COMMAND ${YAL_OBJCOPY} --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endforeach()

# The Debian changelog's newest entry names the version the project() line sets; a
# release that forgets one of the two stops here.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^yal \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${changelog_top}\", not an entry for ${PROJECT_VERSION}")
endif()
set(YAL_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${YAL_CHANGELOG_GZ}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${YAL_CHANGELOG_GZ}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${YAL_CHANGELOG_GZ})
install(FILES ${YAL_CHANGELOG_GZ} ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME yal)
set(CPACK_PACKAGE_VENDOR "YAL suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "German workbench for serially numbered labels on ESC/P dot-matrix printers")
# Each line of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "YAL is a full-screen text workbench (editor, label workshop, font designer\nfor downloadable printer characters, printer output, file manager, sector\nediting) and six command-line programs and a print preview for printing\nserially numbered labels and type plates on 9-pin and 24-pin ESC/P printers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "YAL suite maintainers <maintainers@users.noreply.c-seed-19868020.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the programs link (the C++ runtime, cairo) become the
# package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print preview draws the printer's built-in characters with DejaVu Sans Mono. The
# programs load libcups only when a port is a CUPS queue, so dpkg-shlibdeps does not see
# it; a workshop printing through CUPS needs it all the same.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db")
set(CPACK_GENERATOR DEB)
include(CPack)
