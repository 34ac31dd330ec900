# What "cmake --install" puts where:
#
#   bin/                     zhost, the command-line tools and the
#                            resource compiler zrc
#   lib/                     the host's shared libraries and the layer
#   lib/zentrax/plugins/     the plug-ins (zhost finds them there by itself)
#   include/zentrax/         host/ and the layer's public headers, which a
#                            plug-in is written against
#   lib/cmake/Zentrax/       the package a plug-in author finds with
#                            find_package(Zentrax)
#   share/doc/zentrax/       README.md and docs/
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZT_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/zentrax/plugins)
set(ZT_INSTALL_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/zentrax)
set(ZT_INSTALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zentrax)

# The program finds its libraries and plug-ins relative to itself, so the
# installed tree can move.
file(RELATIVE_PATH plugins_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZT_INSTALL_PLUGIN_DIR})
file(RELATIVE_PATH lib_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH lib_from_plugins ${CMAKE_INSTALL_PREFIX}/${ZT_INSTALL_PLUGIN_DIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
target_compile_definitions(zhost PRIVATE ZT_INSTALLED_PLUGIN_FOLDER="${plugins_from_bin}")

set(programs zhost)
foreach(tool lensfit-solve zrc)
  if(TARGET ${tool})
    list(APPEND programs ${tool})
  endif()
endforeach()
set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_bin}")
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(host_libraries winlayer zbase zhost_core zhost_viewport zhost_ui zhost_script zhost_serve)
set_target_properties(${host_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${host_libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

foreach(plugin lensfit dropkit)
  if(TARGET ${plugin})
    set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_plugins}")
    install(TARGETS ${plugin} LIBRARY DESTINATION ${ZT_INSTALL_PLUGIN_DIR})
  endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/ DESTINATION ${ZT_INSTALL_INCLUDE_DIR}/host FILES_MATCHING PATTERN "*.h")
file(GLOB layer_headers ${PROJECT_SOURCE_DIR}/winlayer/*.h)
# The layer's test automation is the host's, not a plug-in's.
list(FILTER layer_headers EXCLUDE REGEX "/(tree_)?automation\\.h$")
install(FILES ${layer_headers} DESTINATION ${ZT_INSTALL_INCLUDE_DIR}/winlayer)
install(FILES ${ZT_PLUGIN_EXPORTS} DESTINATION ${ZT_INSTALL_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZentraxConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/ZentraxConfig.cmake
                              INSTALL_DESTINATION ${ZT_INSTALL_CMAKE_DIR}
                              PATH_VARS ZT_INSTALL_INCLUDE_DIR ZT_INSTALL_PLUGIN_DIR CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZentraxConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZentraxConfig.cmake ${CMAKE_BINARY_DIR}/ZentraxConfigVersion.cmake
        DESTINATION ${ZT_INSTALL_CMAKE_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentrax)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentrax)
