# Installs the build into a staging prefix and compares what lands there
# with the expected layout; then the staged kvtdb seeds a fresh per-user
# folder from the staged data folder.
# Variables: BUILD_DIR, STAGE, SOURCE_DIR, WITH_GUI (0/1).
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
  usr/bin/kvtdb
  usr/share/bash-completion/completions/kvtdb
  usr/share/doc/kvtdb/LICENSE
  usr/share/doc/kvtdb/README.md
  usr/share/doc/kvtdb/changelog.gz
  usr/share/doc/kvtdb/copyright
  usr/share/kvtdb/magvar.swf
  usr/share/man/man1/kvtdb.1.gz)
if(EXISTS ${SOURCE_DIR}/data/wmm/WMM.COF)
  list(APPEND expected usr/share/kvtdb/WMM.COF)
endif()
if(WITH_GUI)
  list(APPEND expected
    usr/bin/kvtdbmanager
    usr/share/applications/kvtdbmanager.desktop
    usr/share/metainfo/io.github.kvtdb.kvtdbmanager.metainfo.xml
    usr/share/doc/kvtdbmanager/changelog.gz
    usr/share/doc/kvtdbmanager/copyright
    usr/share/icons/hicolor/scalable/apps/kvtdbmanager.svg
    usr/share/man/man1/kvtdbmanager.1.gz)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/kvtdbmanager.png)
  endforeach()
endif()

file(GLOB_RECURSE found RELATIVE ${STAGE} ${STAGE}/*)
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "install layout differs\n missing: ${missing}\n unexpected: ${extra}")
endif()

# The staged program with a fresh per-user folder: the grid comes from share/kvtdb.
set(data ${STAGE}-data)
file(REMOVE_RECURSE ${data})
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data} ${STAGE}/usr/bin/kvtdb --quiet userwp list
                RESULT_VARIABLE rc)
foreach(path kvtdb/Database kvtdb/Dafif kvtdb/magvar.swf)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${data}/${path})
    message(FATAL_ERROR "the staged kvtdb (exit ${rc}) did not make ${data}/${path}")
  endif()
endforeach()
file(SHA256 ${data}/kvtdb/magvar.swf seeded)
file(SHA256 ${SOURCE_DIR}/examples/home/magvar.swf packaged)
if(NOT seeded STREQUAL packaged)
  message(FATAL_ERROR "the seeded magvar.swf is not the packaged one")
endif()
file(REMOVE_RECURSE ${STAGE} ${data})
