# Test suites (GoogleTest through CTest) and benchmarks (Google Benchmark).

include(GoogleTest)

# pelmora_add_test_suite(<folder> SOURCES ... [LIBRARIES ...] [PROGRAM] [OPENGL] [SERIAL])
#   One executable per source folder, named test_<folder>, living in a folder
#   of its own so that its application folder (files written beside the
#   executable) is its own.  Every test case becomes one CTest test.
#   PROGRAM: link the program's code, not only the library.
#   OPENGL:  run on the X server that `make test` provides instead of offscreen.
#   SERIAL:  the cases share files of the application folder; run them one at a time.
function(pelmora_add_test_suite folder)
    cmake_parse_arguments(ARG "PROGRAM;OPENGL;SERIAL" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    set(target test_${folder})
    add_executable(${target} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/common/TestMain.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
    if(ARG_PROGRAM)
        target_link_libraries(${target} PRIVATE PelmoraCore)
    else()
        target_link_libraries(${target} PRIVATE Arvola)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock Qt5::Test)
    target_compile_definitions(${target} PRIVATE
        PELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PELMORA_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${folder}
        BUILD_RPATH ${PELMORA_APP_DIR})
    pelmora_warnings(${target})

    if(ARG_OPENGL)
        set(platform QT_QPA_PLATFORM=xcb)
    else()
        set(platform QT_QPA_PLATFORM=offscreen)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(properties TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT ${platform} LABELS ${folder})
    if(ARG_SERIAL)
        list(APPEND properties RESOURCE_LOCK ${target})
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${folder}
        PROPERTIES ${properties})
endfunction()

# pelmora_add_benchmark(<name> SOURCES ... [LIBRARIES ...] [PROGRAM])
#   Built and run only by `make bench`.
function(pelmora_add_benchmark name)
    cmake_parse_arguments(ARG "PROGRAM" "" "SOURCES;LIBRARIES" ${ARGN})
    set(target bench_${name})
    add_executable(${target} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    if(ARG_PROGRAM)
        target_link_libraries(${target} PRIVATE PelmoraCore)
    else()
        target_link_libraries(${target} PRIVATE Arvola)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark benchmark::benchmark_main)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin
        BUILD_RPATH ${PELMORA_APP_DIR})
    pelmora_warnings(${target})
    add_dependencies(benchmarks ${target})
endfunction()
