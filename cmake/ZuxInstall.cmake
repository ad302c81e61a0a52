# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, in the places GNUInstallDirs names (so
# CMAKE_INSTALL_PREFIX and DESTDIR decide the rest): the program, its manual
# pages, the bash completion, the user guide and the Ansible collection.
include(GNUInstallDirs)

install(TARGETS zux RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The user guide with the pictures it shows, which it links as screens/.
install(FILES ${PROJECT_SOURCE_DIR}/docs/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screens DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.svg")

# The completion is written in docs/ on its own schedule; whatever of it is
# there is installed. A file that appears later must be seen without a
# hand-run configure: the folder's time changes when a file is added, so
# configure runs again.
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/docs/completion)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/completion)
endif()

# The manual pages, one per language, all in docs/man/: the English page
# where man(1) looks first, each translation under its language's folder.
# Debian keeps manual pages compressed; -n leaves name and time out of the
# gzip header, so the same page gives the same bytes.
set(ZUX_MAN_PAGES "docs/man/zux.1=man1" "docs/man/de/zux.1=de/man1")
set(ZUX_MAN_PAGES_GZ)
foreach(entry IN LISTS ZUX_MAN_PAGES)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 page)
  list(GET entry 1 folder)
  set(gz ${CMAKE_BINARY_DIR}/man/${folder}/zux.1.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/${folder}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${page} > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/${page}
    VERBATIM)
  list(APPEND ZUX_MAN_PAGES_GZ ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()
add_custom_target(zux_man_pages ALL DEPENDS ${ZUX_MAN_PAGES_GZ})

set(ZUX_COMPLETION ${PROJECT_SOURCE_DIR}/docs/completion/zux)
if(EXISTS ${ZUX_COMPLETION})
  # bash-completion loads a command's file from here on first use.
  install(FILES ${ZUX_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

# The Ansible collection zentrova.zux where ansible-core looks by default
# (/usr/share/ansible/collections), so that a controller with the package
# knows the modules and ansible-doc shows them: the whole collection but its
# own tests (the sanity and unit tests of ansible-test), which are for its
# developers.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/deploy/ansible/collections/ansible_collections
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ansible/collections
        PATTERN __pycache__ EXCLUDE PATTERN "*.pyc" EXCLUDE
        REGEX "/ansible_collections/[^/]+/[^/]+/tests$" EXCLUDE)
