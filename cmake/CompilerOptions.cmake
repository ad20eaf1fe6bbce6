set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The kernels are vectorised and unrolled by hand, so -O3 only makes them larger and slower to build.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# Results are exact, so the compiler may not fuse a multiplication and an addition on its own.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow $<$<BOOL:${ZMV_WARNINGS_AS_ERRORS}>:-Werror>)

if(ZMV_SANITIZERS)
    add_compile_options(-fsanitize=${ZMV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZMV_SANITIZERS})
    # And the preconditions that callers inside the library keep: see expect() in src/simd/expect.hpp.
    add_compile_definitions(ZMV_CHECKED)
endif()

# For all code that includes the vector layer.
add_library(zmv_backend INTERFACE)
target_include_directories(zmv_backend INTERFACE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
if(ZMV_PORTABLE)
    target_compile_definitions(zmv_backend INTERFACE ZMV_PORTABLE)
    # 64-byte vectors never cross the library's interface, so how they are passed does not matter.
    target_compile_options(zmv_backend INTERFACE -Wno-psabi)
else()
    target_compile_options(zmv_backend INTERFACE -march=x86-64-v4)
    # Building for another machine is normal, but a library built here to be tried here should be portable.
    if(NOT CMAKE_CROSSCOMPILING AND EXISTS /proc/cpuinfo)
        file(STRINGS /proc/cpuinfo processor_flags REGEX "^flags[ \t]*:" LIMIT_COUNT 1)
        foreach(extension f cd bw dq vl)
            if(NOT " ${processor_flags} " MATCHES " avx512${extension} ")
                message(WARNING "This processor lacks AVX-512 (F, CD, BW, DQ and VL), which this build of the "
                    "library needs: here, its first conversion would stop the program with an illegal "
                    "instruction. That is right for a library meant for another machine. To try it on this one, "
                    "configure with -DZMV_PORTABLE=ON, which gives the same results with plain loops, slowly.")
                break()
            endif()
        endforeach()
    endif()
endif()
