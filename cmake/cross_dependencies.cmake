# Dependencies of a cross build. The host's packages hold Linux binaries, so
# only the header-only ones are used, from a folder that holds nothing but
# their headers; GoogleTest is built from its source package.
set(_kvt_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_kvt_headers}")
foreach(_dir CLI fmt)
  if(NOT IS_DIRECTORY "/usr/include/${_dir}")
    message(FATAL_ERROR "/usr/include/${_dir} missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${_dir}" "${_kvt_headers}/${_dir}" SYMBOLIC)
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_kvt_headers}")
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_kvt_headers}"
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# Built only when a test links it; it names its targets GTest::gtest and GTest::gtest_main.
set(KVT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source folder")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${KVT_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
