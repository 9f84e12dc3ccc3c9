# What the Wine comparisons share: a copy of the sample per side
# (WORK_DIR/linux, WORK_DIR/windows), a command that must succeed, and the
# two Database folders compared byte for byte.

function(prepare_sides)
  file(REMOVE_RECURSE "${WORK_DIR}")
  foreach(side linux windows)
    file(MAKE_DIRECTORY "${WORK_DIR}/${side}")
    file(COPY "${SOURCE_DIR}/examples/home" "${SOURCE_DIR}/examples/fs9" DESTINATION "${WORK_DIR}/${side}")
  endforeach()
endfunction()

# Runs the command; its standard output is left in `output`.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# Fails unless both Database folders hold the same files, at least one, with
# the same bytes; `linux_files` is left with their names.
function(compare_databases when)
  file(GLOB linux_files RELATIVE "${WORK_DIR}/linux/home/Database" "${WORK_DIR}/linux/home/Database/*")
  file(GLOB windows_files RELATIVE "${WORK_DIR}/windows/home/Database" "${WORK_DIR}/windows/home/Database/*")
  list(SORT linux_files)
  list(SORT windows_files)
  if(NOT linux_files STREQUAL windows_files)
    message(FATAL_ERROR "Database folders differ ${when}:\nLinux:   ${linux_files}\nWindows: ${windows_files}")
  endif()
  if(NOT linux_files)
    message(FATAL_ERROR "no databases written ${when}")
  endif()
  foreach(f IN LISTS linux_files)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/linux/home/Database/${f}"
                            "${WORK_DIR}/windows/home/Database/${f}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${f} differs between the Linux and the Windows run ${when}")
    endif()
  endforeach()
  set(linux_files "${linux_files}" PARENT_SCOPE)
endfunction()
