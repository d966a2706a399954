# Fights maze floor FLOOR through the client's battle entry for every seed from FIRST to LAST,
# the revival dialog answered POTION (yes or no), and fails naming each seed whose battle
# reached no result. The runs go at x1.8: a seed gives the same battle at every speed, in
# fewer frames.
#   cmake -DCLIENT=<game-client> -DDATA=<data folder> -DFLOOR=1 -DFIRST=1 -DLAST=10 -DPOTION=yes
#     [-DCLIENT_ARGS="--config;<file>"] -P maze_seeds_test.cmake
set(_failed "")
foreach(seed RANGE ${FIRST} ${LAST})
  execute_process(COMMAND "${CLIENT}" --headless --auto --battle maze:${FLOOR} --seed ${seed} --speed 2
    --maze-potion ${POTION} --data-dir "${DATA}" ${CLIENT_ARGS}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "^maze:${FLOOR} seed ${seed} result (win|loss) ")
    string(APPEND _failed "seed ${seed}: exit ${_rc}: ${_out}${_err}")
  else()
    message(STATUS "${_out}")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "maze:${FLOOR} with the potion ${POTION}: battles without a result:\n${_failed}")
endif()
