# Plays the story battle of episode 13 twice with one seed through the client's battle entry
# and fails unless both runs print the same result line and each run's game log shows the end
# of the opening scenario and, after the win, of the closing one.
#   cmake -DCLIENT=<game-client> -DDECIPHER=<content-decipher> -DDATA=<data folder>
#     -DCLIENT_ARGS="--config;<file>;--resources;<folder>" -DCONFIG=<settings> -P story_demo_test.cmake
set(_lines "")
foreach(run 1 2)
  file(REMOVE_RECURSE "${DATA}-${run}")
  execute_process(COMMAND "${CLIENT}" --headless --battle story:13 --seed 7 --data-dir "${DATA}-${run}" ${CLIENT_ARGS}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit ${_rc}: ${_out}${_err}")
  endif()
  if(NOT _out MATCHES "^story:13 seed 7 result win ")
    message(FATAL_ERROR "run ${run}: not a won story battle: ${_out}")
  endif()
  list(APPEND _lines "${_out}")
  execute_process(COMMAND "${DECIPHER}" --log --config "${CONFIG}" "${DATA}-${run}/LOG0.log"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _log ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: the log cannot be read: ${_err}")
  endif()
  foreach(scenario story_1_3 story_1_3_after)
    if(NOT _log MATCHES "Story: the scenario ${scenario} has ended")
      message(FATAL_ERROR "run ${run}: the log shows no end of ${scenario}:\n${_log}")
    endif()
  endforeach()
endforeach()
list(GET _lines 0 _first)
list(GET _lines 1 _second)
if(NOT _first STREQUAL _second)
  message(FATAL_ERROR "the two runs differ:\n${_first}${_second}")
endif()
message(STATUS "${_first}")
