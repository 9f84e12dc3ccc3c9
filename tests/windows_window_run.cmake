# Runs the sample in the Windows window under Wine, driven through
# its own window messages (kvtdbmanager_drive), and the same updates and
# merge with the Linux kvtdb, each on its own copy of the sample; the
# databases and the run logs of the two must be the same.
#   cmake -DWINE=... -DDRIVE=... -DKVTDBMANAGER=... -DLINUX_KVTDB=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -P windows_window_run.cmake
if(NOT EXISTS "${LINUX_KVTDB}")
  message("SKIP: no Linux kvtdb at ${LINUX_KVTDB} (build the default preset first)")
  return()
endif()
if("$ENV{DISPLAY}" STREQUAL "")
  message("SKIP: no X display for the window (scripts/windows.sh starts one)")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/windows_runs.cmake")
prepare_sides()

# Wine shows the root of the Linux file system as drive Z:.
string(REPLACE "/" "\\" win_dir "Z:${WORK_DIR}/windows")
string(REPLACE "/" "\\" linux_as_windows "Z:${WORK_DIR}/linux")
foreach(database "${win_dir}\\home\\Database" "${linux_as_windows}\\home\\Database")
  run("${WINE}" "${DRIVE}" fixture "${database}")
endforeach()

run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet airports --fs-path "${WORK_DIR}/linux/fs9")
run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet dafif)
run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet userwp merge Friends.udb)

# A portable install: the program beside its settings, which name the
# simulator folder as a Windows user's would.
file(COPY "${KVTDBMANAGER}" DESTINATION "${WORK_DIR}/windows/home")
file(WRITE "${WORK_DIR}/windows/home/kvtdbmanager.ini"
     "URL=https://www.nga.mil/products/digitalaero/index.cfm\r\nFSPATH=${win_dir}\\fs9\\\r\n")
run("${WINE}" "${DRIVE}" run "${win_dir}\\home\\kvtdbmanager.exe")
message("${output}")
foreach(expected "TITLE Korvanta Database Manager\n" "FOLDER ${win_dir}\\fs9\n" "END The airport update completed.\n"
                 "END The DAFIF update completed.\n" "MERGED File successfully merged! 2 waypoints merged.\n"
                 "EXIT 0\n")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the window's run did not show: ${expected}")
  endif()
endforeach()

compare_databases("after the window's run")

# The run logs but for their first line (the date and time), with the
# simulator folder named as each system names it.
foreach(log KVTDBMGR_Airport.LOG KVTDBMGR_Dafif.LOG)
  foreach(side linux windows)
    file(READ "${WORK_DIR}/${side}/home/${log}" text)
    string(FIND "${text}" "\n" first_end)
    math(EXPR rest "${first_end} + 1")
    string(SUBSTRING "${text}" ${rest} -1 text)
    string(REPLACE "${WORK_DIR}/${side}/fs9" "<FS9>" text "${text}")
    string(REPLACE "${win_dir}\\fs9" "<FS9>" text "${text}")
    string(REPLACE "\\" "/" text "${text}")
    string(REPLACE "<FS9>//" "<FS9>/" text "${text}")
    set(${side}_log "${text}")
  endforeach()
  if(NOT linux_log STREQUAL windows_log)
    file(WRITE "${WORK_DIR}/${log}.linux" "${linux_log}")
    file(WRITE "${WORK_DIR}/${log}.windows" "${windows_log}")
    message(FATAL_ERROR "${log} differs between the Linux run and the window's: see ${WORK_DIR}/${log}.*")
  endif()
endforeach()
list(LENGTH linux_files count)
message("${count} files of the Database folder identical: ${linux_files}")

# A cancelled airport update over a world's scenery puts the former
# databases back: the folder is again the Linux run's.
run("${WINE}" "${DRIVE}" world "${win_dir}\\world")
file(WRITE "${WORK_DIR}/windows/home/kvtdbmanager.ini"
     "URL=https://www.nga.mil/products/digitalaero/index.cfm\r\nFSPATH=${win_dir}\\world\\\r\n")
run("${WINE}" "${DRIVE}" cancel "${win_dir}\\home\\kvtdbmanager.exe")
message("${output}")
foreach(expected
        "QUESTION WARNING! Cancelling this process will restore the old database files! Do you wish to cancel this process?\n"
        "DEFAULT No\n" "END The airport update was cancelled. The former databases have been restored.\n" "EXIT 0\n")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the cancelled run did not show: ${expected}")
  endif()
endforeach()
compare_databases("after the cancelled run")
file(REMOVE_RECURSE "${WORK_DIR}")
