# Test suites (GoogleTest through CTest) and benchmarks (Google Benchmark).

# Tests keep line tables only (-g1): enough for the stack of a failure, and
# their precompiled header and objects shrink to a fraction of their size.
# They are not optimised (-O0): four fifths of a test unit's compile time went
# into optimising the expanded test macros and fixtures, while most suites
# spend their run in the library, the program and their waits, which keep -O2.
# A reference computation that runs many times slower unoptimised goes into a
# source of its own, optimised by its own COMPILE_OPTIONS "-O2" without the
# precompiled header, which is built unoptimised (tests/geometry/PathDistance.cpp);
# in `make sanitize` too, whose build is otherwise unoptimised.
function(pelmora_test_compile_options target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>)
    pelmora_warnings(${target})
endfunction()

# The few moc outputs of a suite compile faster on their own than after loading
# the test header, which costs a second or two in every unit that takes it.
function(pelmora_moc_unit_without_pch target)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# pelmora_add_test_fixtures(<target> SOURCES ... [LIBRARIES ...])
#   Peers and fixtures that several suites use, compiled once into a static
#   library those suites link instead of each compiling its own copy.
function(pelmora_add_test_fixtures target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LIBRARIES} pelmora_test_main)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common
        ${CMAKE_SOURCE_DIR}/tests/devices ${CMAKE_SOURCE_DIR}/tests/Graph)
    # Compiled like the test main, whose precompiled header they reuse.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIE)
    target_precompile_headers(${target} REUSE_FROM pelmora_test_main)
    pelmora_test_compile_options(${target})
    pelmora_unity_build(${target} ${PELMORA_UNITY_BATCH})
    pelmora_moc_unit_without_pch(${target})
endfunction()

# `make sanitize` runs the OpenGL suites, and the processes they start, with
# Mesa's software GL driver (the X server's) loaded from the start.  The GL
# library otherwise loads it at the first drawing and unloads it when the X
# connection closes at the end, while the driver's globals still hold a few
# small blocks of its own: once it is unloaded, the leak check at the exit
# sees those blocks held by nothing and reports them with frames it can no
# longer name.  Loaded from the start, the driver stays until the process
# ends, as its blocks do; nothing of ours is held or hidden by it.
if(PELMORA_SANITIZE)
    find_file(PELMORA_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
endif()

# pelmora_add_test_suite(<folder> SOURCES ... [LIBRARIES ...] [PROGRAM] [OPENGL] [SERIAL]
#                        [THREADS] [TIMEOUT <seconds>] [SHARDS <count>] [COST <seconds>])
#   One executable per source folder, named test_<folder>, in build/tests/<folder>.
#   The whole executable is one CTest test named after the folder; with SHARDS
#   it is split into that many tests (<folder>.1, <folder>.2, ...) that each
#   run every n-th case, for suites long enough to be worth spreading over cores.
#   Each run works in a fresh application folder of its own (tests/common/TestMain.cpp).
#   PROGRAM: link the program's code, not only the library.
#   OPENGL:  run on the X server that `make test` provides instead of offscreen.
#   SERIAL:  the shards use something only one run at a time may use; run them one after another.
#   THREADS: the suite runs threads of the code under test; `make tsan` runs it
#            (label "threads"), as it runs every PROGRAM suite.
#   TIMEOUT: limit of one run (default 600 s), far above its time on a loaded machine.
#   COST:    about how long one run (one shard) takes in a cold `make test` on two
#            cores: a build folder without run times of its own starts the
#            longest suites first, so that they do not end alone.  A suite
#            that mostly waits (vm, Server, devices, Tools) states more than
#            its time, so that it starts early and its waits overlap the
#            others' work instead of ending the run alone.
function(pelmora_add_test_suite folder)
    cmake_parse_arguments(ARG "PROGRAM;OPENGL;SERIAL;THREADS" "TIMEOUT;SHARDS;COST" "SOURCES;LIBRARIES" ${ARGN})
    set(target test_${folder})
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
    if(ARG_PROGRAM)
        target_link_libraries(${target} PRIVATE PelmoraCore)
    else()
        target_link_libraries(${target} PRIVATE Arvola)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} pelmora_test_main)
    target_compile_definitions(${target} PRIVATE
        PELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PELMORA_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    target_precompile_headers(${target} REUSE_FROM pelmora_test_main)
    pelmora_test_compile_options(${target})
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${folder}
        BUILD_RPATH ${PELMORA_APP_DIR})
    pelmora_unity_build(${target} ${PELMORA_UNITY_BATCH})
    pelmora_moc_unit_without_pch(${target})

    if(ARG_OPENGL)
        # The software GL driver draws in the calling thread: its threads, as
        # many as the machine has cores, cost a suite's small windows a
        # quarter more processor time than the drawing itself, on a machine
        # of few cores most of all.
        set(platform QT_QPA_PLATFORM=xcb LP_NUM_THREADS=0)
        if(PELMORA_SANITIZE AND PELMORA_GL_DRIVER)
            list(APPEND platform LD_PRELOAD=${PELMORA_GL_DRIVER})
        endif()
    else()
        set(platform QT_QPA_PLATFORM=offscreen)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    if(PELMORA_TSAN)
        # ThreadSanitizer runs a suite five to fifteen times slower.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
    elseif(PELMORA_SANITIZE)
        # The sanitizer build is unoptimised and checks every access and
        # operation: a suite runs three to ten times slower.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    set(labels ${folder})
    if(ARG_THREADS OR ARG_PROGRAM)
        list(APPEND labels threads)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        if(ARG_SHARDS EQUAL 1)
            set(name ${folder})
            set(environment ${platform})
        else()
            set(name ${folder}.${shard})
            math(EXPR index "${shard} - 1")
            set(environment ${platform} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index})
        endif()
        add_test(NAME ${name} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${folder})
        set_tests_properties(${name} PROPERTIES
            TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}" LABELS "${labels}")
        if(ARG_SERIAL)
            set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${target})
        endif()
        if(ARG_COST)
            set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
        endif()
    endforeach()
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
