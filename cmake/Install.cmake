# What `cmake --install` lays out below the prefix. Component kvtdb is the
# command line and what it needs; component kvtdbmanager the window, so a
# machine without a desktop needs no Qt.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(KVT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KVT_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# kvtdb's manual page and completion are written by kvtdb itself from its
# command line description. A cross build (Windows) ships neither.
set(_kvt_texts man/kvtdbmanager.1 debian/changelog)
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND _kvt_texts man/kvtdb.1)
  add_custom_command(OUTPUT ${KVT_PACKAGING_OUT}/man/kvtdb.1 ${KVT_PACKAGING_OUT}/completion/kvtdb
                     COMMAND ${CMAKE_COMMAND} -DKVTDB=$<TARGET_FILE:kvtdb> -DVERSION=${PROJECT_VERSION}
                             -DTEMPLATE=${KVT_PACKAGING_DIR}/man/kvtdb.1.in -DMAN=${KVT_PACKAGING_OUT}/man/kvtdb.1
                             -DCOMPLETION=${KVT_PACKAGING_OUT}/completion/kvtdb
                             -P ${PROJECT_SOURCE_DIR}/cmake/write_command_docs.cmake
                     DEPENDS kvtdb ${KVT_PACKAGING_DIR}/man/kvtdb.1.in ${PROJECT_SOURCE_DIR}/cmake/write_command_docs.cmake
                     VERBATIM)
endif()

# Manual pages and the Debian changelog carry the version; both go out
# gzipped (-n: no name or time stamp, so the bytes do not change between builds).
set(_kvt_gzipped "")
foreach(_text ${_kvt_texts})
  set(_in ${KVT_PACKAGING_DIR}/${_text})
  if(_text STREQUAL "debian/changelog")
    set(_in ${_in}.in)
  endif()
  if(NOT _text STREQUAL "man/kvtdb.1")
    configure_file(${_in} ${KVT_PACKAGING_OUT}/${_text} @ONLY)
  endif()
  add_custom_command(OUTPUT ${KVT_PACKAGING_OUT}/${_text}.gz
                     COMMAND gzip -9nkf ${KVT_PACKAGING_OUT}/${_text}
                     DEPENDS ${KVT_PACKAGING_OUT}/${_text} VERBATIM)
  list(APPEND _kvt_gzipped ${KVT_PACKAGING_OUT}/${_text}.gz)
endforeach()
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND _kvt_gzipped ${KVT_PACKAGING_OUT}/completion/kvtdb)
endif()
add_custom_target(kvt_gzipped_texts ALL DEPENDS ${_kvt_gzipped})

install(TARGETS kvtdb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kvtdb)
if(NOT CMAKE_CROSSCOMPILING)
  install(FILES ${KVT_PACKAGING_OUT}/man/kvtdb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT kvtdb)
  install(FILES ${KVT_PACKAGING_OUT}/completion/kvtdb
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT kvtdb)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/examples/home/magvar.swf DESTINATION ${CMAKE_INSTALL_DATADIR}/kvtdb COMPONENT kvtdb)
# The model's coefficients, once the variation grid can be computed here.
if(EXISTS ${PROJECT_SOURCE_DIR}/data/wmm/WMM.COF)
  install(FILES ${PROJECT_SOURCE_DIR}/data/wmm/WMM.COF DESTINATION ${CMAKE_INSTALL_DATADIR}/kvtdb COMPONENT kvtdb)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT kvtdb)

# Debian wants its copyright file and changelog in each package's own doc folder.
function(kvt_install_debian_docs component)
  install(FILES ${KVT_PACKAGING_DIR}/debian/copyright ${KVT_PACKAGING_OUT}/debian/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${component} COMPONENT ${component})
endfunction()
kvt_install_debian_docs(kvtdb)

# The Debian layout of the window; Windows ships it in the zip (scripts/windows.sh).
if(TARGET kvtdbmanager AND NOT WIN32)
  install(TARGETS kvtdbmanager RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kvtdbmanager)
  install(FILES ${KVT_PACKAGING_OUT}/man/kvtdbmanager.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT kvtdbmanager)
  install(FILES ${KVT_PACKAGING_DIR}/kvtdbmanager.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT kvtdbmanager)
  # AppStream metadata: what software centres show for the window.
  set(KVT_METAINFO ${KVT_PACKAGING_OUT}/io.github.kvtdb.kvtdbmanager.metainfo.xml)
  configure_file(${KVT_PACKAGING_DIR}/io.github.kvtdb.kvtdbmanager.metainfo.xml.in ${KVT_METAINFO} @ONLY)
  install(FILES ${KVT_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT kvtdbmanager)
  install(FILES ${KVT_PACKAGING_DIR}/icons/kvtdbmanager.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT kvtdbmanager)
  foreach(_size 16 22 24 32 48 64 128 256)
    install(FILES ${KVT_PACKAGING_DIR}/icons/kvtdbmanager-${_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
            RENAME kvtdbmanager.png COMPONENT kvtdbmanager)
  endforeach()
  kvt_install_debian_docs(kvtdbmanager)
endif()
