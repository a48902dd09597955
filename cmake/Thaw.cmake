# Build helpers shared by every module of the engine and the game.

# Warnings are errors on our own code; third-party headers come in as SYSTEM includes. Every
# target builds with -Wconversion, which catches an implicit narrowing (a size into an int, a double
# into a float, an int into a float): where one is meant, the code says so with a static_cast. Under
# clang it also reports mixing signed and unsigned.
add_library(thaw_warnings INTERFACE)
target_compile_options(thaw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
# GCC 12 reports false -Wrestrict warnings inside libstdc++'s string code at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(thaw_warnings INTERFACE -Wno-restrict)
endif()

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

# thaw_module(<target> [DEPS <targets...>])
# One static library from every .cpp below the calling directory (an interface library when
# there is none yet). Includes are rooted at the repository: #include "engine/core/App.h".
function(thaw_module target)
    cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(srcs)
        add_library(${target} STATIC ${srcs})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE thaw_warnings)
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

# thaw_tests(<name> [INTEGRATION] DEPS <targets...>)
# One test program from every .cpp below the calling directory, its tests labelled <name> and their
# kind. The kind is decided per test program, by module: INTEGRATION for the programs that boot the
# real scenes on the real content or run the game binary (tests/app, tests/game/scenes); every
# other program tests its module's units on fixtures and is labelled unit. `ctest -L unit` or
# `ctest -L integration` runs one kind.
function(thaw_tests name)
    cmake_parse_arguments(T "INTEGRATION" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
