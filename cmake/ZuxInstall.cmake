# What `cmake --install` puts where, in the places GNUInstallDirs names (so
# CMAKE_INSTALL_PREFIX and DESTDIR decide the rest): the program, its manual
# page, the bash completion and the README.
include(GNUInstallDirs)

install(TARGETS zux RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the completion are written in docs/ on their own
# schedule; whatever of them is there is installed. A file that appears later
# must be seen without a hand-run configure: the folders' times change when a
# file is added, so configure runs again.
foreach(folder docs docs/completion)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder})
  endif()
endforeach()

set(ZUX_MAN_PAGE ${PROJECT_SOURCE_DIR}/docs/zux.1)
if(EXISTS ${ZUX_MAN_PAGE})
  # Debian keeps manual pages compressed; -n leaves name and time out of the
  # gzip header, so the same page gives the same bytes.
  set(ZUX_MAN_PAGE_GZ ${CMAKE_BINARY_DIR}/docs/zux.1.gz)
  add_custom_command(
    OUTPUT ${ZUX_MAN_PAGE_GZ}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
    COMMAND gzip -9nc ${ZUX_MAN_PAGE} > ${ZUX_MAN_PAGE_GZ}
    DEPENDS ${ZUX_MAN_PAGE}
    VERBATIM)
  add_custom_target(zux_man_page ALL DEPENDS ${ZUX_MAN_PAGE_GZ})
  install(FILES ${ZUX_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(ZUX_COMPLETION ${PROJECT_SOURCE_DIR}/docs/completion/zux)
if(EXISTS ${ZUX_COMPLETION})
  # bash-completion loads a command's file from here on first use.
  install(FILES ${ZUX_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
