# What "cmake --install" gives. Nothing in it names the prefix, so the whole can be moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qelm)

install(TARGETS qelm740 qelm_headers EXPORT qelm INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET qelmg740) # loaded by Java and never linked, so no part of the packages
  install(TARGETS qelmg740)
endif()
install(DIRECTORY include/qelm TYPE INCLUDE)

# To be copied: the library writes to its root, and an update must not overwrite the settings.
install(DIRECTORY ${PROJECT_BINARY_DIR}/root/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qelm/root)

install(EXPORT qelm FILE qelm-config.cmake NAMESPACE qelm:: DESTINATION ${package_dir})
write_basic_package_version_file(qelm-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qelm-config-version.cmake DESTINATION ${package_dir})

set(pkgconfig_dir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH to_headers ${pkgconfig_dir} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
file(RELATIVE_PATH to_data ${pkgconfig_dir} ${CMAKE_INSTALL_FULL_DATADIR})
configure_file(cmake/qelm740.pc.in qelm740.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qelm740.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
