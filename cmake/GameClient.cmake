# Helpers shared by every folder's CMakeLists.txt.

# Warnings for our own code, one place for all targets.
function(gc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
    -Wno-missing-field-initializers)
  if(GC_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# gc_library(NAME <target> [DEPS <targets...>] [TEST_DEPS <targets...>] [EXCLUDE <regex>]
#            [TEST_LABELS <labels...>] [TEST_TIMEOUT <seconds, 120 unless given>])
#
# Builds every *.cpp of the calling folder (not its subfolders) except *_test.cpp into the
# library <target>; the folder's *_test.cpp files become the test program <target>_tests,
# registered with CTest one test per case; files whose name matches EXCLUDE are left to the
# folder's own rules. A folder without sources yields an interface
# library, so that later folders can already depend on it.
function(gc_library)
  cmake_parse_arguments(GL "" "NAME;EXCLUDE;TEST_TIMEOUT" "DEPS;TEST_DEPS;TEST_LABELS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(_src "")
  set(_tests "")
  foreach(f ${_all})
    get_filename_component(_fname "${f}" NAME)
    if(GL_EXCLUDE AND _fname MATCHES "${GL_EXCLUDE}")
      continue()
    elseif(f MATCHES "_test\\.cpp$")
      list(APPEND _tests ${f})
    else()
      list(APPEND _src ${f})
    endif()
  endforeach()
  if(_src)
    add_library(${GL_NAME} STATIC ${_src})
    target_include_directories(${GL_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${GL_NAME} PUBLIC ${GL_DEPS})
    if(GC_DEV_TOOLS)
      target_compile_definitions(${GL_NAME} PUBLIC GC_DEV_TOOLS=1)
    endif()
    gc_warnings(${GL_NAME})
  else()
    add_library(${GL_NAME} INTERFACE)
    target_include_directories(${GL_NAME} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${GL_NAME} INTERFACE ${GL_DEPS})
  endif()
  if(GC_BUILD_TESTS AND _tests)
    add_executable(${GL_NAME}_tests ${_tests})
    target_link_libraries(${GL_NAME}_tests PRIVATE ${GL_NAME} ${GL_TEST_DEPS} gc_engine_testing
      gc_build_paths GTest::gmock GTest::gtest_main)
    gc_warnings(${GL_NAME}_tests)
    set(_timeout 120)
    if(GL_TEST_TIMEOUT)
      set(_timeout ${GL_TEST_TIMEOUT})
    endif()
    set(_labels unit)
    if(GL_TEST_LABELS)
      set(_labels ${GL_TEST_LABELS})
    endif()
    gtest_discover_tests(${GL_NAME}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${_labels}" TIMEOUT ${_timeout})
  endif()
endfunction()

# gc_screenshot_tests(NAME <target> SOURCES <files...> [DEPS <targets...>] [LABEL <label>])
#
# A screenshot test program: <files> draw frames with the SDL2 backend and compare them with
# PNGs stored in the source tree (GC_SOURCE_DIR), so the program links gc_render_sdl and
# stays apart from the headless unit tests. Registered with CTest one test per case under the
# single label <label> ("screenshot" unless given), which must contain "screenshot": ctest
# reads -L as a regular expression, so "boot_screenshot" answers to both "-L boot" and
# "-L screenshot" (a list of labels would lose all but its first in test discovery). Nothing
# is built without tests or without SDL.
function(gc_screenshot_tests)
  cmake_parse_arguments(GS "" "NAME;LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT GS_LABEL)
    set(GS_LABEL screenshot)
  endif()
  if(NOT GS_TIMEOUT)
    set(GS_TIMEOUT 120)
  endif()
  if(NOT GS_LABEL MATCHES "screenshot")
    message(FATAL_ERROR "${GS_NAME}: the label ${GS_LABEL} does not answer to -L screenshot")
  endif()
  if(NOT (GC_BUILD_TESTS AND GC_WITH_SDL))
    return()
  endif()
  add_executable(${GS_NAME} ${GS_SOURCES})
  target_link_libraries(${GS_NAME} PRIVATE ${GS_DEPS} gc_render_sdl PkgConfig::SDL2 gc_engine_testing gc_engine_ui gc_build_paths
    GTest::gtest_main)
  gc_warnings(${GS_NAME})
  gtest_discover_tests(${GS_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${GS_LABEL} TIMEOUT ${GS_TIMEOUT})
endfunction()

# Sorts source files into a library's sources, its unit tests (*_test.cpp) and its tests
# against the stand-in game server (*_standin_test.cpp, in any case), returned in
# <prefix>_src, <prefix>_tests and <prefix>_standin_tests.
function(gc_sort_sources prefix)
  set(_src "")
  set(_tests "")
  set(_standin "")
  foreach(f ${ARGN})
    string(TOLOWER "${f}" _lower)
    if(_lower MATCHES "_standin_test\\.cpp$")
      list(APPEND _standin ${f})
    elseif(f MATCHES "_test\\.cpp$")
      list(APPEND _tests ${f})
    else()
      list(APPEND _src ${f})
    endif()
  endforeach()
  set(${prefix}_src ${_src} PARENT_SCOPE)
  set(${prefix}_tests ${_tests} PARENT_SCOPE)
  set(${prefix}_standin_tests ${_standin} PARENT_SCOPE)
endfunction()

# gc_add_whole_binary_test(<target>)
#
# Registers <target>, a GoogleTest program, as one more CTest test that runs the whole
# program once in a shuffled order (<target>.whole, label "whole"), beside the one case per
# process of test discovery: a case that passes alone but fails after another one (state
# that a fixture leaves behind) shows here. The order's seed is printed at the top of the
# output; rerun with --gtest_shuffle --gtest_random_seed=<seed> to replay it.
function(gc_add_whole_binary_test target)
  add_test(NAME ${target}.whole COMMAND $<TARGET_FILE:${target}> --gtest_shuffle --gtest_brief=1)
  set_tests_properties(${target}.whole PROPERTIES LABELS whole TIMEOUT 900
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# gc_targets_below(<directory> <out>): every build system target defined in <directory>
# and the directories below it.
function(gc_targets_below directory out)
  get_property(_targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(_subdirectory ${_subdirectories})
    gc_targets_below("${_subdirectory}" _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# gc_add_whole_binary_tests(<directory>)
#
# Calls gc_add_whole_binary_test for every test program (an executable target named
# *_tests) defined in <directory> and the directories below it. The top-level CMakeLists
# calls it once after every folder is added, so that a folder's own test programs need no
# extra line.
function(gc_add_whole_binary_tests directory)
  gc_targets_below("${directory}" _targets)
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "EXECUTABLE" AND _target MATCHES "_tests$")
      gc_add_whole_binary_test(${_target})
    endif()
  endforeach()
endfunction()
