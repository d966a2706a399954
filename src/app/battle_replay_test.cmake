# Replays each battle of BATTLES twice with one seed through the client's battle entry, once at
# x1 and once at x1.8, and fails unless both runs end with a result (exit 0) and print the
# same line but for the frame count (a faster battle takes fewer frames), and a maze run
# names the buffs taken between its phases.
#   cmake -DCLIENT=<game-client> -DDATA=<data folder> -DBATTLES="stage:106;pvp" [-DCLIENT_ARGS="--config;<file>"]
#     -P battle_replay_test.cmake
foreach(battle ${BATTLES})
  set(_lines "")
  foreach(speed 0 2)
    execute_process(COMMAND "${CLIENT}" --headless --auto --battle ${battle} --seed 7 --speed ${speed}
      --data-dir "${DATA}-${speed}" ${CLIENT_ARGS}
      RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${battle} at speed ${speed}: exit ${_rc}: ${_out}${_err}")
    endif()
    string(REGEX REPLACE " frames [0-9]+" "" _out "${_out}")
    list(APPEND _lines "${_out}")
  endforeach()
  list(GET _lines 0 _first)
  list(GET _lines 1 _second)
  if(NOT _first STREQUAL _second)
    message(FATAL_ERROR "${battle}: the runs at x1 and x1.8 differ:\n${_first}${_second}")
  endif()
  # A maze run goes on from phase to phase through the buff choice.
  if(battle MATCHES "^maze" AND NOT _first MATCHES " buffs [0-9]")
    message(FATAL_ERROR "${battle}: no buff was taken between phases:\n${_first}")
  endif()
  message(STATUS "${_first}")
endforeach()
