set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror -pthread)
add_link_options(-pthread)
# Designated initializers leave fields to their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 misreads std::string's operator+.
    add_compile_options(-Wno-restrict)
endif()

set(BRASCA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(BRASCA_SANITIZERS)
    add_compile_options(-fsanitize=${BRASCA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRASCA_SANITIZERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND BRASCA_SANITIZERS MATCHES "undefined.*fuzzer|fuzzer.*undefined")
        # Clang 14 cannot lay out the function-type check in a coroutine that coverage also instruments.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
