# Runs the sample conversion with the Windows kvtdb.exe under Wine and with
# the Linux kvtdb, each on its own copy of the sample, and compares every
# database the two wrote byte for byte.
#   cmake -DWINE=... -DWINDOWS_KVTDB=... -DLINUX_KVTDB=... -DSOURCE_DIR=... -DWORK_DIR=... -P windows_sample_run.cmake
if(NOT EXISTS "${LINUX_KVTDB}")
  message("SKIP: no Linux kvtdb at ${LINUX_KVTDB} (build the default preset first)")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/windows_runs.cmake")
prepare_sides()

run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet airports --fs-path "${WORK_DIR}/linux/fs9")
run("${LINUX_KVTDB}" --home "${WORK_DIR}/linux/home" --quiet dafif)
# Wine shows the root of the Linux file system as drive Z:; the Windows run
# gets the folders as a Windows user would type them.
string(REPLACE "/" "\\" win_dir "Z:${WORK_DIR}/windows")
run("${WINE}" "${WINDOWS_KVTDB}" --home "${win_dir}\\home" --quiet airports --fs-path "${win_dir}\\fs9")
run("${WINE}" "${WINDOWS_KVTDB}" --home "${win_dir}\\home" --quiet dafif)

compare_databases("after both runs")
list(LENGTH linux_files count)
message("${count} databases identical: ${linux_files}")
file(REMOVE_RECURSE "${WORK_DIR}")
