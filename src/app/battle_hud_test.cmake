# Fights the milestone stage at x1.8 for 1200 frames through the client's battle entry and
# checks the battle scene's tree at the end: the units' info bars, the speed button showing
# x1.8 (its second image shown, its first hidden) and floating texts with numbers.
#   cmake -DCLIENT=<game-client> -DDATA=<data folder> -DTREE=<tree file> [-DCLIENT_ARGS="--config;<file>"]
#     -P battle_hud_test.cmake
file(REMOVE "${TREE}")
execute_process(COMMAND "${CLIENT}" --headless --auto --battle stage:106 --seed 7 --speed 2 --frames 1200
  --dump-tree "${TREE}" --data-dir "${DATA}" ${CLIENT_ARGS} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
# 0: a result within the frames, 1: the frames ran out first; both write the tree.
if(NOT _rc EQUAL 0 AND NOT _rc EQUAL 1)
  message(FATAL_ERROR "the battle could not be fought: exit ${_rc}: ${_out}${_err}")
endif()
if(NOT EXISTS "${TREE}")
  message(FATAL_ERROR "no tree was written to ${TREE}")
endif()
file(READ "${TREE}" _tree)

# (CMake's expressions take no newline inside a bracket, so each line's parts are spelled out.)
set(_rect "\\[RectTransform: [^]]*\\]")
string(REGEX MATCHALL "InfoBar[0-9]+ ${_rect} \\[UIBattleCharacterInfoBar_Normal\\]" _bars "${_tree}")
list(LENGTH _bars _barCount)
if(_barCount LESS 2)
  message(FATAL_ERROR "the tree shows ${_barCount} info bars named InfoBar<n>")
endif()

foreach(_pattern
    "EnableImage1 \\(inactive\\) ${_rect}"
    "EnableImage2 ${_rect} \\[Image: [^]]*\\]\n *Label ${_rect} \\[Text: \"x1.8\""
    "UIInGameText_[A-Za-z]+ [(a-z) ]*${_rect} \\[BattleCharacterText\\]\n *Motion [(a-z) ]*${_rect} \\[Animator\\]\n *Text ${_rect} \\[Text: \"[+ ]*[0-9][0-9,]*\"")
  if(NOT _tree MATCHES "${_pattern}")
    message(FATAL_ERROR "the tree shows nothing matching ${_pattern}")
  endif()
endforeach()
message(STATUS "${_barCount} info bars, the speed button at x1.8 and the floating texts")
