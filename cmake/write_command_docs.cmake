# Writes kvtdb's manual page and bash completion from the program's own
# command line description, so that every command and option is in both.
# Variables: KVTDB (the built program), TEMPLATE, VERSION, MAN, COMPLETION.
# A sanitizer build's program is run here too: what it finds is the tests' business.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
foreach(kind man bash)
  execute_process(COMMAND ${KVTDB} --print-docs ${kind} OUTPUT_VARIABLE docs_${kind} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${KVTDB} --print-docs ${kind} failed: ${rc}")
  endif()
endforeach()
file(READ ${TEMPLATE} page)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@KVTDB_OPTIONS_AND_COMMANDS@\n" "${docs_man}" page "${page}")
file(WRITE ${MAN} "${page}")
file(WRITE ${COMPLETION} "${docs_bash}")
