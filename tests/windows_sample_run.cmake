# Runs the sample conversion with the Windows kvtdb.exe under Wine and with
# the Linux kvtdb, each on its own copy of the sample, and compares every
# database the two wrote byte for byte.
#   cmake -DWINE=... -DWINDOWS_KVTDB=... -DLINUX_KVTDB=... -DSOURCE_DIR=... -DWORK_DIR=... -P windows_sample_run.cmake
if(NOT EXISTS "${LINUX_KVTDB}")
  message("SKIP: no Linux kvtdb at ${LINUX_KVTDB} (build the default preset first)")
  return()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(side linux windows)
  file(MAKE_DIRECTORY "${WORK_DIR}/${side}")
  file(COPY "${SOURCE_DIR}/examples/home" "${SOURCE_DIR}/examples/fs9" DESTINATION "${WORK_DIR}/${side}")
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${err}")
  endif()
endfunction()

run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet airports --fs-path "${WORK_DIR}/linux/fs9")
run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet dafif)
# Wine shows the root of the Linux file system as drive Z:; the Windows run
# gets the folders as a Windows user would type them.
string(REPLACE "/" "\\" win_dir "Z:${WORK_DIR}/windows")
run("${WINE}" "${WINDOWS_KVTDB}" --home "${win_dir}\\home" --quiet airports --fs-path "${win_dir}\\fs9")
run("${WINE}" "${WINDOWS_KVTDB}" --home "${win_dir}\\home" --quiet dafif)

file(GLOB linux_files RELATIVE "${WORK_DIR}/linux/home/Database" "${WORK_DIR}/linux/home/Database/*")
file(GLOB windows_files RELATIVE "${WORK_DIR}/windows/home/Database" "${WORK_DIR}/windows/home/Database/*")
list(SORT linux_files)
list(SORT windows_files)
if(NOT linux_files STREQUAL windows_files)
  message(FATAL_ERROR "Database folders differ:\nLinux:   ${linux_files}\nWindows: ${windows_files}")
endif()
list(LENGTH linux_files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no databases written")
endif()
foreach(f IN LISTS linux_files)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/linux/home/Database/${f}"
                          "${WORK_DIR}/windows/home/Database/${f}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f} differs between the Linux and the Windows run")
  endif()
endforeach()
message("${count} databases identical: ${linux_files}")
file(REMOVE_RECURSE "${WORK_DIR}")
