# One-line helpers for tests and plug-ins.

# zt_add_unit_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2])
function(zt_add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "unit;${ARG_LABELS}")
endfunction()

# zt_add_script_test(name script.zs [LABELS l1 l2])
# Runs a script in the stand-in host with the built plug-ins; the script
# fails the test through its own expect lines.
function(zt_add_script_test name script)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  add_test(NAME ${name}
           COMMAND zhost --plugins ${ZT_PLUGIN_DIR} --script ${script}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS "script;${ARG_LABELS}"
                       ENVIRONMENT "ZT_EXAMPLES=${CMAKE_SOURCE_DIR}/examples;ZT_OUT=${CMAKE_BINARY_DIR}/out;ZT_TEST_BIN=${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# zt_add_plugin(target EXTENSION .dlu SOURCES ... LIBS ...)
# A plug-in is a shared object named <target><extension> in the plug-in folder.
function(zt_add_plugin target)
  cmake_parse_arguments(ARG "" "EXTENSION" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "${ARG_EXTENSION}"
                        LIBRARY_OUTPUT_DIRECTORY ${ZT_PLUGIN_DIR})
endfunction()
