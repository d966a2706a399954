# Opens the authoring tool headless on the sample documents folder and fails unless the log
# shows both loads succeed.
#   cmake -DCLIENT=<game-client> -DDOCS=<documents folder> -DDATA=<data folder>
#     -DCLIENT_ARGS="--config;<file>;--resources;<folder>" -P authoring_demo_test.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${CLIENT}" --headless --authoring --docs "${DOCS}" --frames 30 --data-dir "${DATA}"
  ${CLIENT_ARGS}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "exit ${_rc}: ${_out}${_err}")
endif()
foreach(line "시나리오 로드 성공" "스크립트 로드 성공")
  if(NOT _out MATCHES "${line}")
    message(FATAL_ERROR "the log shows no \"${line}\":\n${_out}${_err}")
  endif()
endforeach()
if(_out MATCHES "Scenario Load Fail|Script Load Fail")
  message(FATAL_ERROR "a workbook of the sample failed to load:\n${_out}")
endif()
file(READ "${DATA}/DocFolderPath.txt" _remembered)
if(NOT _remembered STREQUAL "${DOCS}\n")
  message(FATAL_ERROR "the documents folder was not remembered: ${_remembered}")
endif()
message(STATUS "the authoring tool opened ${DOCS}")
