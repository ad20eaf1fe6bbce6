# Nothing installed names the prefix, so the whole tree can be moved afterwards.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/zmvCC)
set_target_properties(zmvCC PROPERTIES EXPORT_NAME CC)
set_target_properties(zmvcore PROPERTIES EXPORT_NAME core)

install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS zmvCC zmvcore EXPORT zmvCC INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT zmvCC NAMESPACE zmv:: FILE zmvCCTargets.cmake DESTINATION ${package_folder})

# Both files say which build they describe: the one that ships, or the portable one for trying and testing.
if(ZMV_PORTABLE)
    set(build portable)
    set(build_portable ON)
    set(build_description "Colour conversion, the portable build: plain loops for any x86-64, for trying and testing")
else()
    set(build avx512)
    set(build_portable OFF)
    set(build_description "${PROJECT_DESCRIPTION}")
endif()

configure_file(cmake/zmvCCConfig.cmake.in zmvCCConfig.cmake @ONLY)
write_basic_package_version_file(zmvCCConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zmvCCConfig.cmake ${PROJECT_BINARY_DIR}/zmvCCConfigVersion.cmake
    DESTINATION ${package_folder})

file(RELATIVE_PATH include_from_lib ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zmvCC.pc.in zmvCC.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zmvCC.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
