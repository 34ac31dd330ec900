# One-line helpers for tests and plug-ins.

# The symbols a plug-in shows the host; everything else stays inside it.
set(ZT_PLUGIN_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/plugin_exports.map)

# zt_add_unit_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2])
function(zt_add_unit_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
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
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  add_test(NAME ${name}
           COMMAND zhost --plugins ${ZT_PLUGIN_DIR} --script ${script}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS "script;${ARG_LABELS}"
                       ENVIRONMENT "ZT_EXAMPLES=${CMAKE_SOURCE_DIR}/examples;ZT_OUT=${CMAKE_BINARY_DIR}/out;ZT_TEST_BIN=${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# zt_add_plugin(target EXTENSION .dlu SOURCES ... LIBS ... [EXPORTS sym...])
# A plug-in is a shared object named <target><extension> in the plug-in
# folder. It exports only what the host looks up (plugin_exports.map), and
# the EXPORTS a test reaches into it for.
function(zt_add_plugin target)
  cmake_parse_arguments(ARG "" "EXTENSION" "SOURCES;LIBS;EXPORTS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set(map ${ZT_PLUGIN_EXPORTS})
  if(ARG_EXPORTS)
    file(READ ${ZT_PLUGIN_EXPORTS} text)
    list(JOIN ARG_EXPORTS ";\n    " extra)
    string(REPLACE "  local:" "    ${extra};\n  local:" text "${text}")
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.map)
    file(WRITE ${map} "${text}")
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "${ARG_EXTENSION}"
                        LIBRARY_OUTPUT_DIRECTORY ${ZT_PLUGIN_DIR} LINK_DEPENDS ${map})
  target_link_options(${target} PRIVATE "-Wl,--version-script=${map}")
endfunction()
