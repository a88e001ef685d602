include(GoogleTest)

# Parsing the standard library, fmt and glm is most of a small file's compile time, so it is done once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(precompiled PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(brasca_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC precompiled)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# brasca_library(<name> [USES <our libraries>...] [PRIVATE <third-party libraries>...])
#
# Builds the current folder. Other targets link Brasca::<name>, which takes the archive whole: a class that only
# templates name is otherwise never referenced, and the linker would drop its registration.
function(brasca_library name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND Brasca::)
    add_library(${name} STATIC)
    brasca_add_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    add_library(${name}-whole INTERFACE)
    target_link_libraries(${name}-whole INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    add_library(Brasca::${name} ALIAS ${name}-whole)
endfunction()

add_custom_target(threaded-tests)

# brasca_tests(<name> [THREADED] [USES <our libraries>...] [PRIVATE <other libraries>...] [PROPERTIES <pairs>...])
#
# Builds the current folder as <name>-tests, each test to run in a process of its own. It links the library <name>
# unless USES says otherwise. THREADED tests also run under the thread sanitizer.
function(brasca_tests name)
    cmake_parse_arguments(ARG "THREADED" "" "USES;PRIVATE;PROPERTIES" ${ARGN})
    if(NOT ARG_USES)
        set(ARG_USES ${name})
    endif()
    list(TRANSFORM ARG_USES PREPEND Brasca::)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}-tests ${sources})
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_link_libraries(${name}-tests PRIVATE ${ARG_USES} ${ARG_PRIVATE} test-main)
    target_precompile_headers(${name}-tests REUSE_FROM test-main)
    if(ARG_THREADED)
        add_dependencies(threaded-tests ${name}-tests)
        list(APPEND ARG_PROPERTIES LABELS threaded)
    endif()
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ${ARG_PROPERTIES})
endfunction()

# Adds every folder below the current one that holds a CMakeLists.txt.
function(brasca_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
