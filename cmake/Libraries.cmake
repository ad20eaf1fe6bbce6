# libzmvcore and libzmvCC. Neither needs the C++ runtime.

set(ZMV_LIBRARY_OPTIONS -fno-exceptions -fno-rtti -fno-math-errno -fstack-protector-strong -Wmissing-declarations)
set(ZMV_LINK_OPTIONS LINKER:--as-needed LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
if(NOT ZMV_SANITIZERS)
    list(APPEND ZMV_LINK_OPTIONS LINKER:--no-undefined)
endif()

add_library(zmvcore SHARED src/core/queries.cpp)
target_include_directories(zmvcore PRIVATE src)
target_compile_options(zmvcore PRIVATE ${ZMV_LIBRARY_OPTIONS})
target_link_options(zmvcore PRIVATE ${ZMV_LINK_OPTIONS})
# A program records the major version, so that an update within it needs no new link.
set_target_properties(zmvcore PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

# The library's code, apart from its link to a core: tests put another core in its place.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER sources EXCLUDE REGEX "/src/core/[^/]*$")
add_library(zmv_objects OBJECT ${sources})
target_link_libraries(zmv_objects PUBLIC zmv_backend)
target_compile_options(zmv_objects PRIVATE ${ZMV_LIBRARY_OPTIONS})
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT ZMV_PORTABLE)
    # Clang's `flatten` reaches only one call deep; this inlines the rest of a kernel.
    target_compile_options(zmv_objects PRIVATE "SHELL:-mllvm -inline-threshold=5000")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The video kernels have many constants. GCC would broadcast some anew from a general register in every
    # step of a loop; this has it load them, which takes no vector pipe.
    set(video_sources ${sources})
    list(FILTER video_sources INCLUDE REGEX "/src/video/[^/]*$")
    set_source_files_properties(${video_sources} PROPERTIES COMPILE_OPTIONS -mtune-ctrl=^inter_unit_moves_to_vec)
endif()

set(export_list ${PROJECT_SOURCE_DIR}/src/frame/exports.def)
set(version_script ${PROJECT_BINARY_DIR}/zmvCC.map)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})
file(STRINGS ${export_list} ZMV_EXPORTS REGEX "^ZMV_EXPORT")
list(TRANSFORM ZMV_EXPORTS REPLACE "ZMV_EXPORT\\((.*)\\)" "\\1")
file(CONFIGURE OUTPUT ${version_script} CONTENT "{ global: ${ZMV_EXPORTS}; local: *; };\n")

add_library(zmvCC SHARED $<TARGET_OBJECTS:zmv_objects>)
add_library(zmv::CC ALIAS zmvCC)
target_include_directories(zmvCC INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_libraries(zmvCC PRIVATE zmvcore)
target_link_options(zmvCC PRIVATE ${ZMV_LINK_OPTIONS} LINKER:--version-script=${version_script})
set_target_properties(zmvCC PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LINK_DEPENDS ${version_script}
    # The core library lies beside this one, in the build tree and in an install.
    INSTALL_RPATH $ORIGIN
    BUILD_WITH_INSTALL_RPATH ON)
