# `cpack` makes the Debian packages kvtdb_<version>_amd64.deb and, with the
# window, kvtdbmanager_<version>_amd64.deb; dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvtdb)
set(CPACK_PACKAGE_VENDOR "the kvtdb authors")
set(CPACK_PACKAGE_CONTACT "the kvtdb authors <kvtdb@users.noreply.github.com>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX ${KVT_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kvtdb)
if(TARGET kvtdbmanager)
  list(APPEND CPACK_COMPONENTS_ALL kvtdbmanager)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_KVTDB_PACKAGE_NAME kvtdb)
# First line the synopsis; CPack indents the rest and marks the empty line.
set(CPACK_DEBIAN_KVTDB_DESCRIPTION "Korvanta moving map database manager
kvtdb reads a flight simulator's scenery library and DAFIF aeronautical data
files and writes the fixed-record databases that the Korvanta moving map
loads: airports, runways, ILS, airspaces, navaids, fixes, airways, SIDs and
STARs. It also merges user waypoint files.

This package holds the command line program kvtdb.")

# kvtdb opens cairo itself, for PNG and PDF previews only.
get_target_property(_kvt_writes_png kvtdb KVT_WRITES_PNG)
if(_kvt_writes_png)
  set(CPACK_DEBIAN_KVTDB_PACKAGE_RECOMMENDS "libcairo2")
endif()

set(CPACK_DEBIAN_KVTDBMANAGER_PACKAGE_NAME kvtdbmanager)
set(CPACK_COMPONENT_KVTDBMANAGER_DEPENDS kvtdb)
# Qt finds its screen through a plugin that no library links.
set(CPACK_DEBIAN_KVTDBMANAGER_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_KVTDBMANAGER_DESCRIPTION "Korvanta moving map database manager (desktop window)
kvtdbmanager runs the airport update, the DAFIF update and the user waypoint
merge of kvtdb from a window, with a status line, a progress bar and Cancel.")

include(CPack)
