# kvt_version.h: the version as the programs show it; the install layout
# the core looks for its data in (src/core/CMakeLists.txt).
# The Debian packages install below this prefix (Package.cmake).
set(KVT_PACKAGE_PREFIX /usr)
file(RELATIVE_PATH KVT_SHARE_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/kvtdb")
configure_file(${CMAKE_CURRENT_LIST_DIR}/kvt_version.h.in ${PROJECT_BINARY_DIR}/generated/kvt_version.h @ONLY)
add_library(kvt_generated INTERFACE)
target_include_directories(kvt_generated INTERFACE ${PROJECT_BINARY_DIR}/generated)
