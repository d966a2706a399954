# Runs one battle of the client's battle entry twice with automatic play and nothing else
# (no speed, no frame cap), and fails unless both runs end with a result (exit 0) and print
# the very same line, frame count included, starting as PREFIX says.
#   cmake -DCLIENT=<game-client> -DDATA=<data folder> -DBATTLE=pvp -DPREFIX="pvp seed 7 result "
#     [-DCLIENT_ARGS="--config;<file>"] -P battle_twice_test.cmake
set(_lines "")
foreach(run 1 2)
  execute_process(COMMAND "${CLIENT}" --headless --auto --battle ${BATTLE} --seed 7 --data-dir "${DATA}-${run}" ${CLIENT_ARGS}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${BATTLE} run ${run}: exit ${_rc}: ${_out}${_err}")
  endif()
  string(FIND "${_out}" "${PREFIX}" _at)
  if(NOT _at EQUAL 0)
    message(FATAL_ERROR "${BATTLE} run ${run}: the line does not start with '${PREFIX}':\n${_out}")
  endif()
  list(APPEND _lines "${_out}")
endforeach()
list(GET _lines 0 _first)
list(GET _lines 1 _second)
if(NOT _first STREQUAL _second)
  message(FATAL_ERROR "${BATTLE}: the two runs print different lines:\n${_first}${_second}")
endif()
message(STATUS "${_first}")
