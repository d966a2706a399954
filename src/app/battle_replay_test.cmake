# Replays each battle of BATTLES twice with one seed through the client's battle entry and
# fails unless both runs end with a result (exit 0) and print the same line, and a maze run
# names the buffs taken between its phases.
#   cmake -DCLIENT=<game-client> -DDATA=<data folder> -DBATTLES="stage:106;pvp" -P battle_replay_test.cmake
foreach(battle ${BATTLES})
  set(_lines "")
  foreach(run 1 2)
    execute_process(COMMAND "${CLIENT}" --headless --battle ${battle} --seed 7 --data-dir "${DATA}"
      RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${battle} run ${run}: exit ${_rc}: ${_out}${_err}")
    endif()
    list(APPEND _lines "${_out}")
  endforeach()
  list(GET _lines 0 _first)
  list(GET _lines 1 _second)
  if(NOT _first STREQUAL _second)
    message(FATAL_ERROR "${battle}: the two runs differ:\n${_first}${_second}")
  endif()
  # A maze run goes on from phase to phase through the buff choice.
  if(battle MATCHES "^maze" AND NOT _first MATCHES " buffs [0-9]")
    message(FATAL_ERROR "${battle}: no buff was taken between phases:\n${_first}")
  endif()
  message(STATUS "${_first}")
endforeach()
