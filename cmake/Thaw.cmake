# Build helpers shared by every module of the engine and the game.

# Warnings are errors on our own code; third-party headers come in as SYSTEM includes. Every
# target builds with -Wconversion, which catches an implicit narrowing (a size into an int, a double
# into a float, an int into a float): where one is meant, the code says so with a static_cast. Under
# clang it also reports mixing signed and unsigned.
add_library(thaw_warnings INTERFACE)
target_compile_options(thaw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
# GCC 12 reports false -Wrestrict warnings inside libstdc++'s string code at -O2 and above, and at
# -O3 false -Wstringop-overflow and -Warray-bounds ones there (a string built from
# "#" + std::to_string(n)); the debug build keeps the last two.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(thaw_warnings INTERFACE -Wno-restrict
                                                   $<$<CONFIG:Release>:-Wno-stringop-overflow -Wno-array-bounds>)
endif()

# Precompiled headers: the standard library headers most files include are compiled once
# per build, by thaw_pch, and every module, program and test of our own reuses them (the tests'
# own set, thaw_test_pch, adds GoogleTest). A module sees these headers whether it includes them
# or not, so configure with -DTHAW_PCH=OFF to check that a file includes what it uses.
option(THAW_PCH "Compile the common headers once per build (precompiled headers)" ON)
set(THAW_PCH_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <exception> <filesystem>
    <functional> <limits> <map> <memory> <optional> <set> <stdexcept> <string> <string_view> <tuple>
    <type_traits> <typeindex> <typeinfo> <unordered_map> <utility> <variant> <vector>)

if(THAW_PCH AND CCACHE_PROGRAM)
    # ccache hashes a precompiled header by its content; these let it reuse results across the
    # rebuilt header's new time stamps (it cannot see __TIME__ or defines through a PCH, and our
    # code uses neither). Clang writes no time stamp into its PCH files when told so.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()

# thaw_use_pch(<target> [TESTS] [SDL])
# Compiles the target with the shared precompiled headers (the tests' set with TESTS). The headers
# are made by one target of their own, with the same flags as ours, on first use. SDL is for the
# targets that compile with SDL's flags (its -D_REENTRANT, with which GCC refuses headers compiled
# without it): their headers are made with the same flags.
function(thaw_use_pch target)
    cmake_parse_arguments(P "TESTS;SDL" "" "" ${ARGN})
    if(NOT THAW_PCH)
        return()
    endif()
    set(donor thaw)
    if(P_TESTS)
        string(APPEND donor _test)
    endif()
    if(P_SDL)
        string(APPEND donor _sdl)
    endif()
    string(APPEND donor _pch)
    if(NOT TARGET ${donor})
        set(src ${PROJECT_BINARY_DIR}/${donor}.cpp)
        if(NOT EXISTS ${src})
            file(WRITE ${src} "// The precompiled headers' own translation unit: empty.\n")
        endif()
        add_library(${donor} OBJECT ${src})
        target_link_libraries(${donor} PRIVATE thaw_warnings)
        if(P_SDL)
            # What SDL's and SDL_ttf's pkg-config flags define (the rest of them are include paths).
            target_compile_definitions(${donor} PRIVATE _REENTRANT)
        endif()
        if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            target_compile_options(${donor} PRIVATE -Xclang -fno-pch-timestamp)
        endif()
        if(P_TESTS)
            target_link_libraries(${donor} PRIVATE GTest::gtest)
            target_precompile_headers(${donor} PRIVATE ${THAW_PCH_HEADERS} <gtest/gtest.h>)
        else()
            target_precompile_headers(${donor} PRIVATE ${THAW_PCH_HEADERS})
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# Adds every direct subdirectory of DIR that has a CMakeLists.txt, in name order, so a new module
# needs no edit of a shared list.
function(thaw_add_subdirectories dir)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Unity builds: a module's files are compiled in batches, each batch as one translation unit, so the
# headers they share are parsed and their templates instantiated once per batch instead of once per
# file. File-local names therefore carry their file's context (two files of one module may not both
# define a `Parse` in an unnamed namespace). A batch takes neighbouring files (in path order) up to
# THAW_UNITY_BATCH files and THAW_UNITY_BUDGET seconds of compiling alone, by cmake/unity-weights.txt,
# so no batch becomes the one long step of the build; a file heavier than the budget is compiled by
# itself. Configure with -DTHAW_UNITY=OFF to compile file by file, as a check that every file includes
# what it uses (and to measure new weights: see scripts/build-times --weights).
option(THAW_UNITY "Compile each module's files in batches (unity build)" ON)
set(THAW_UNITY_BATCH 8 CACHE STRING "Most files per unity batch of a module")
set(THAW_UNITY_BUDGET 14 CACHE STRING "Most seconds of compiling alone per unity batch")

# The weights file's seconds, in tenths, as THAW_WEIGHT_<path> (files it does not list weigh 1 s).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-weights.txt thaw_weight_lines REGEX "^[0-9]+\\.[0-9] ")
foreach(line ${thaw_weight_lines})
    string(REGEX MATCH "^([0-9]+)\\.([0-9]) (.+)$" _ "${line}")
    math(EXPR tenths "${CMAKE_MATCH_1} * 10 + ${CMAKE_MATCH_2}")
    set(THAW_WEIGHT_${CMAKE_MATCH_3} ${tenths})
endforeach()

# Packs the target's sources into unity groups by their weights, in path order.
function(thaw_unity_groups target)
    math(EXPR budget "${THAW_UNITY_BUDGET} * 10")
    set(srcs ${ARGN})
    list(SORT srcs)
    set(group 0)
    set(weight 0)
    set(files 0)
    foreach(src ${srcs})
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
        set(own 10)
        if(DEFINED THAW_WEIGHT_${rel})
            set(own ${THAW_WEIGHT_${rel}})
        endif()
        math(EXPR after "${weight} + ${own}")
        if(files GREATER 0 AND (after GREATER budget OR NOT files LESS THAW_UNITY_BATCH))
            math(EXPR group "${group} + 1")
            set(weight 0)
            set(files 0)
        endif()
        math(EXPR weight "${weight} + ${own}")
        math(EXPR files "${files} + 1")
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# thaw_module(<target> [SDL] [DEPS <targets...>])
# One static library from every .cpp below the calling directory (an interface library when
# there is none yet). Includes are rooted at the repository: #include "engine/core/App.h".
# SDL: the module compiles with SDL's flags, and takes the precompiled headers made with them.
function(thaw_module target)
    cmake_parse_arguments(M "SDL" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(srcs)
        add_library(${target} STATIC ${srcs})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE thaw_warnings)
        if(THAW_UNITY)
            set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
            thaw_unity_groups(${target} ${srcs})
            # GCC takes a batch's files for headers, and reports each class of a file that holds a
            # member of a file-local type; every file is in exactly one batch, so none is shared.
            if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
                target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
            endif()
        endif()
        if(M_SDL)
            thaw_use_pch(${target} SDL)
        else()
            thaw_use_pch(${target})
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${M_DEPS})
    endif()
endfunction()

# Seconds one test may run before CTest stops it and reports it failed, by kind of test. Sanitizer
# builds on a loaded machine run several times slower than a plain build, hence the wide margins.
set(THAW_TEST_TIMEOUT_UNIT 120 CACHE STRING "Time limit in seconds of each unit test")
set(THAW_TEST_TIMEOUT_INTEGRATION 300 CACHE STRING "Time limit in seconds of each integration test")

# thaw_test_fixture(<target> SOURCES <files...> DEPS <targets...>)
# A fixture that several test programs share, compiled once: a static library of the given files of
# the calling directory, which the programs including the fixture's header list in their DEPS. The
# files are left out of the calling directory's own test program (call this before thaw_tests).
function(thaw_test_fixture target)
    cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
    list(TRANSFORM F_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${target} STATIC ${F_SOURCES})
    target_link_libraries(${target} PUBLIC ${F_DEPS} thaw_test_support GTest::gtest PRIVATE thaw_warnings)
    thaw_use_pch(${target} TESTS)
    set_property(DIRECTORY APPEND PROPERTY THAW_TEST_FIXTURE_SOURCES ${F_SOURCES})
endfunction()

# thaw_tests(<name> [INTEGRATION] [SDL] DEPS <targets...>)
# One test program from every .cpp below the calling directory, its tests labelled <name> and their
# kind. The kind is decided per test program, by module: INTEGRATION for the programs that boot the
# real scenes on the real content or run the game binary (tests/app, tests/game/scenes); every
# other program tests its module's units on fixtures and is labelled unit. `ctest -L unit` or
# `ctest -L integration` runs one kind. SDL as for thaw_module.
function(thaw_tests name)
    cmake_parse_arguments(T "INTEGRATION;SDL" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    get_property(fixtures DIRECTORY PROPERTY THAW_TEST_FIXTURE_SOURCES)
    if(fixtures)
        list(REMOVE_ITEM srcs ${fixtures})
    endif()
    if(NOT srcs)
        return()
    endif()
    if(T_INTEGRATION)
        set(kind integration)
        set(timeout ${THAW_TEST_TIMEOUT_INTEGRATION})
    else()
        set(kind unit)
        set(timeout ${THAW_TEST_TIMEOUT_UNIT})
    endif()
    add_executable(test_${name} ${srcs})
    target_link_libraries(test_${name} PRIVATE ${T_DEPS} thaw_test_support GTest::gmock GTest::gtest_main
                          thaw_warnings)
    if(T_SDL)
        thaw_use_pch(test_${name} TESTS SDL)
    else()
        thaw_use_pch(test_${name} TESTS)
    endif()
    gtest_discover_tests(test_${name} PROPERTIES TIMEOUT ${timeout} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # The discovery hands on one value per property only, so the labels are set by a script of our
    # own that CTest reads after the discovered tests (gtest_discover_tests names them in
    # test_<name>_TESTS).
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_labels.cmake)
    file(WRITE ${labels} "foreach(test IN LISTS test_${name}_TESTS)\n"
                         "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${name};${kind}\")\n"
                         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
endfunction()
