# Fails when a folder of the core includes a folder above it, a format
# includes another format or the window port (io/ui.h: the formats see
# io/progress.h), the window model (src/desktop) includes a toolkit, a
# system's own headers or a view, a file outside the formats names one of
# their databases in code, or an include climbs with "..".
# Run as: cmake -DSOURCE_DIR=<repository> -P check_layering.cmake
cmake_policy(SET CMP0057 NEW)
set(_ranks io 0 geo 1 scenery 2 dafif 2 userwp 2 readback 3 xplane 3 app 4)
set(_formats scenery dafif userwp xplane)
function(_kvt_rank folder out)
  list(FIND _ranks "${folder}" _at)
  if(_at EQUAL -1)
    set(${out} -1 PARENT_SCOPE)
  else()
    math(EXPR _next "${_at} + 1")
    list(GET _ranks ${_next} _rank)
    set(${out} ${_rank} PARENT_SCOPE)
  endif()
endfunction()

set(_faults "")
file(GLOB_RECURSE _core RELATIVE "${SOURCE_DIR}/src/core" "${SOURCE_DIR}/src/core/*.h" "${SOURCE_DIR}/src/core/*.cpp")
foreach(_file IN LISTS _core)
  string(REGEX MATCH "^[^/]+" _own "${_file}")
  _kvt_rank("${_own}" _own_rank)
  if(_own_rank EQUAL -1)
    list(APPEND _faults "src/core/${_file}: folder ${_own} is not on the layer map (docs/architecture.md)")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/core/${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" _inc "${_line}")
    string(REGEX MATCH "^[^/]+" _top "${_inc}")
    if(_inc STREQUAL _top)
      list(APPEND _faults "src/core/${_file}: \"${_inc}\" is not rooted at src/core")
      continue()
    endif()
    _kvt_rank("${_top}" _rank)
    if(_inc STREQUAL "io/ui.h" AND _own IN_LIST _formats)
      list(APPEND _faults "src/core/${_file}: ${_own}/ sees progress only (\"io/progress.h\"), not the window port")
    endif()
    if(_rank EQUAL -1)
      list(APPEND _faults "src/core/${_file}: \"${_inc}\" is not rooted at src/core")
    elseif(NOT _top STREQUAL _own AND _rank GREATER_EQUAL _own_rank)
      list(APPEND _faults "src/core/${_file}: ${_own}/ may not include ${_top}/ (\"${_inc}\")")
    endif()
  endforeach()
endforeach()

# The window model: the core and itself, no toolkit, no system's own
# headers (both views link it, on Linux and on Windows).
file(GLOB_RECURSE _desktop RELATIVE "${SOURCE_DIR}/src/desktop" "${SOURCE_DIR}/src/desktop/*.h"
     "${SOURCE_DIR}/src/desktop/*.cpp")
foreach(_file IN LISTS _desktop)
  file(STRINGS "${SOURCE_DIR}/src/desktop/${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]*)[>\"].*$" "\\1" _inc "${_line}")
    string(REGEX MATCH "^[^/]+" _top "${_inc}")
    if(_inc MATCHES "^Q" OR _inc MATCHES "^(windows|winuser|commctrl|unistd|pthread|dirent|fcntl)\\.h$"
       OR _inc MATCHES "^sys/")
      list(APPEND _faults "src/desktop/${_file}: the window model includes <${_inc}>: toolkits and systems are the views'")
    elseif(_line MATCHES "\"")
      _kvt_rank("${_top}" _rank)
      if(_inc STREQUAL _top AND NOT EXISTS "${SOURCE_DIR}/src/desktop/${_inc}")
        list(APPEND _faults "src/desktop/${_file}: \"${_inc}\" is neither the model's nor rooted at src/core")
      elseif(NOT _inc STREQUAL _top AND _rank EQUAL -1)
        list(APPEND _faults "src/desktop/${_file}: \"${_inc}\" is neither the model's nor rooted at src/core")
      endif()
    endif()
  endforeach()
endforeach()

# The literals of a file's code, lower case: comments, and string and
# character literals, are read in the order they come, so that a quote
# in a comment or a "//" in a text is not taken for what it is not.
function(_kvt_code_literals file out)
  file(READ "${file}" _text)
  string(TOLOWER "${_text}" _text)
  # List separators and brackets would split or join the tokens.
  string(REPLACE ";" "," _text "${_text}")
  string(REPLACE "[" "(" _text "${_text}")
  string(REPLACE "]" ")" _text "${_text}")
  string(REGEX MATCHALL "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/" _tokens
               "${_text}")
  set(_literals "")
  foreach(_token IN LISTS _tokens)
    if(_token MATCHES "^\"")
      list(APPEND _literals "${_token}")
    endif()
  endforeach()
  set(${out} "${_literals}" PARENT_SCOPE)
endfunction()

# A database's name is written in its format ("Airport.kvt" in
# scenery/kvt/airport_databases.h, "vor.kvt" in dafif/kvt/dafif_database_names.h,
# "UserWP.udb" in userwp/userwp_merge.h); the rest of the program takes the
# format's constant. The names are the formats' own literals of a database
# file.
set(_format_dirs "")
foreach(_format IN LISTS _formats)
  list(APPEND _format_dirs "${SOURCE_DIR}/src/core/${_format}/*.h" "${SOURCE_DIR}/src/core/${_format}/*.cpp")
endforeach()
file(GLOB_RECURSE _format_files ${_format_dirs})
set(_database_names "")
foreach(_file IN LISTS _format_files)
  _kvt_code_literals("${_file}" _literals)
  foreach(_literal IN LISTS _literals)
    if(_literal MATCHES "^\"[a-z0-9_]+\\.(kvt|udb)\"$")
      list(APPEND _database_names "${_literal}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _database_names)
file(GLOB_RECURSE _sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(_file IN LISTS _sources)
  if(_file MATCHES "^core/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST _formats)
    continue()
  endif()
  _kvt_code_literals("${SOURCE_DIR}/src/${_file}" _literals)
  foreach(_literal IN LISTS _literals)
    if(_literal IN_LIST _database_names)
      list(APPEND _faults "src/${_file}: names the database ${_literal}: take the format's name for it")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE _all "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp"
     "${SOURCE_DIR}/fuzz/*.h" "${SOURCE_DIR}/fuzz/*.cpp")
foreach(_file IN LISTS _all)
  file(STRINGS "${_file}" _climbs REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
  if(_climbs)
    file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${_file}")
    list(APPEND _faults "${_rel}: an include climbs with \"..\"")
  endif()
endforeach()

if(_faults)
  list(REMOVE_DUPLICATES _faults)
  list(JOIN _faults "\n" _text)
  message(FATAL_ERROR "Layering faults:\n${_text}")
endif()
message(STATUS "Layering: every include follows the layer map")
