# Plays scripts/ui/authoring.txt in the authoring tool on a copy of the sample documents
# folder and fails unless the run exits 0, the exported runtime files hold the two new rows
# and the edited line, and the position file holds the place saved in the position window.
#   cmake -DCLIENT=<game-client> -DDOCS=<sample documents folder> -DDATA=<work folder>
#     -DSCRIPT=<ui script> -DLINT_DIR=<screen check record folder>
#     -DCLIENT_ARGS="--config;<file>;--resources;<folder>" -P authoring_ui_demo_test.cmake
# The screens the run checks are recorded in LINT_DIR, as every play-through's are, for the
# e2e stage's summary and the contact sheet.
file(REMOVE_RECURSE "${DATA}" "${LINT_DIR}")
file(MAKE_DIRECTORY "${LINT_DIR}")
set(ENV{GC_UI_LINT_DIR} "${LINT_DIR}")
file(MAKE_DIRECTORY "${DATA}/docs")
file(COPY "${DOCS}/" DESTINATION "${DATA}/docs")
# The positions the position window reads: the sample folder has none, and a file written from
# its lines holds no character, so two are laid in the export folder the tool reads them from.
file(WRITE "${DATA}/export/CharacterPosition/CharacterPosition.csv" "aster\t0#0\t1#1\nbrielle\t120#-40\t1#1\n")
execute_process(COMMAND "${CLIENT}" --headless --authoring --docs "${DATA}/docs" --story-export "${DATA}/export"
  --data-dir "${DATA}/data" --ui-script "${SCRIPT}" --exit-after-script ${CLIENT_ARGS}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "exit ${_rc}: ${_out}${_err}")
endif()
file(READ "${DATA}/export/ScenarioData/story_1.csv" _rows)
if(NOT _rows MATCHES "^1\tBackground\tWhite\tColor\t\t[^\t]*\t\t[a-z_]+\tFalse\n2\tTextBox\t\tText\t\tstory_1_1_1\t\taster\tFalse\n$")
  message(FATAL_ERROR "the exported scenario does not hold the two rows:\n${_rows}")
endif()
file(READ "${DATA}/export/ScriptData/Script.csv" _lines)
if(NOT _lines MATCHES "story_1_1_1\taster\t[^\n]*\\(Demo edit\\)")
  message(FATAL_ERROR "the exported lines do not hold the edited line:\n${_lines}")
endif()
file(READ "${DATA}/export/CharacterPosition/CharacterPosition.csv" _positions)
if(NOT _positions STREQUAL "aster\t0#0\t1#1\nbrielle\t1205#-40\t1#1\n")
  message(FATAL_ERROR "the position file does not hold brielle's saved place:\n${_positions}")
endif()
message(STATUS "the authoring tool made, played and exported story_1")
