# Compiler settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# The optimised build keeps line tables only (-g1): the stacks of a crash and
# of a failing test show every function and line, while the variables gdb
# would show are mostly optimised out at -O2 anyway. Full debug info was a
# third of the library's compile time; `make BUILD_TYPE=Debug BUILD=build-debug`
# builds for stepping through the code.
string(REPLACE "-g " "-g1 " CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO} ")
string(STRIP "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}" CMAKE_CXX_FLAGS_RELWITHDEBINFO)

# The build folder's bin/ is the application folder: the program, the library
# and everything the program expects beside it.
set(PELMORA_APP_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PELMORA_APP_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PELMORA_APP_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# The programs and tests that use the library need no relink when only the
# library changed.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Precompiled headers need the sloppiness pch_defines and time_macros to
    # be cacheable (the build stamp is made outside the cache, not from a time
    # macro).  No sloppiness about the headers' times: a header or source
    # written while its unit compiled is then too new to store, where with
    # include_file_mtime the cache stored the object of the old text under
    # the new text and served it at the next build.  The base folder lets
    # several checkouts share one cache.
    # In depend mode the cache learns a unit's headers from the dependency
    # file the compiler writes for Ninja anyway, instead of running the
    # preprocessor over every unit first: with the precompiled header that
    # preprocessing reads all of Qt's, OpenCASCADE's and GoogleTest's headers
    # as text, about a second of a cold unit's compile.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros"
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=true
        ${CCACHE_PROGRAM})
endif()

# LLVM's linker links the library and the test programs in a fraction of the
# time and memory of the default one.
find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
endif()

option(PELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# `make tsan`.  Qt is not built with the sanitizer: every executable that
# links the library links the annotations that show it Qt's locks, waits and
# queued calls, and the suppressions of races inside third-party libraries
# (tests/sanitizer/), exported so that the library's calls bind to them too.
option(PELMORA_TSAN "Build with ThreadSanitizer" OFF)
if(PELMORA_TSAN)
    if(PELMORA_SANITIZE)
        message(FATAL_ERROR "PELMORA_TSAN and PELMORA_SANITIZE exclude each other")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

function(pelmora_tsan_sees_qt library)
    if(PELMORA_TSAN)
        target_sources(${library} INTERFACE $<TARGET_OBJECTS:pelmora_tsan_qt>)
        target_link_options(${library} INTERFACE -rdynamic)
        target_link_libraries(${library} INTERFACE ${CMAKE_DL_LIBS})
    endif()
endfunction()

# pelmora_moc_follows_source_list(<target>): with Ninja a target's moc step
# reruns only when a file it read before has changed, and a target whose
# sources come from other folders' lists never reads those lists: a new
# QObject header alone would be left without its moc.  The step reads this
# header, which names the target's sources and changes with them.
function(pelmora_moc_follows_source_list target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n// " listing)
    set(listing_header ${CMAKE_BINARY_DIR}/source_lists/${target}_sources.h)
    file(CONFIGURE OUTPUT ${listing_header} CONTENT "// ${listing}\n" @ONLY)
    target_sources(${target} PRIVATE ${listing_header})
endfunction()

# pelmora_moc_reads_project_headers(): every target's moc step gets the
# include folders of this project and of Qt only.  moc follows a header's
# includes for the macros and the metatypes they declare, which only the
# project's and Qt's headers do; a header it cannot find it skips.  The C++
# library's and the other toolkits' headers (OpenCASCADE, protobuf) gave the
# same output byte for byte at four times the processor time: reading them
# was most of a cold build's moc step.  Called once all targets exist.
function(pelmora_moc_reads_project_headers)
    get_target_property(moc Qt5::moc IMPORTED_LOCATION)
    get_target_property(qt_folders Qt5::Core INTERFACE_INCLUDE_DIRECTORIES)
    set(patterns "")
    foreach(folder IN ITEMS ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${qt_folders})
        cmake_path(SET folder NORMALIZE "${folder}")
        string(REGEX REPLACE "/+$" "" folder "${folder}")
        list(APPEND patterns "\"-I${folder}\"|\"-I${folder}/\"*")
    endforeach()
    list(JOIN patterns "|" KEPT_INCLUDE_PATTERNS)
    set(MOC_EXECUTABLE ${moc})
    set(filtered_moc ${CMAKE_BINARY_DIR}/moc-project-headers.sh)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-project-headers.sh.in ${filtered_moc} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    pelmora_targets_of(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${filtered_moc})
        endif()
    endforeach()
endfunction()

# pelmora_targets_of(<folder> <variable>): the targets of a folder and of
# every folder below it.
function(pelmora_targets_of folder variable)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        pelmora_targets_of(${subfolder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# Unity builds: a target's sources are compiled in batches of one folder
# each, one unit per batch, so the headers and the precompiled header are
# loaded once per batch rather than once per source (the largest part of a
# cold build's time).  Names in an unnamed namespace or `static` at file
# scope must therefore be unique within their folder.  `make` turns it on for
# the build folders it makes (a cold `make test`); a checkout built again and
# again with a shared compiler cache does better without it (a batch's unit
# names the checkout's absolute paths, so no other checkout's cache entry fits).
option(PELMORA_UNITY_BUILD "Compile each target's sources in batches" OFF)
set(PELMORA_UNITY_BATCH 32 CACHE STRING "Most sources of one folder in one batch")

# pelmora_unity_build(<target> <batch size>): batches of at most that many
# sources, never mixing folders; sources with options of their own (the
# parameter tables) and generated ones stay units of their own.
function(pelmora_unity_build target batch_size)
    if(NOT PELMORA_UNITY_BUILD)
        return()
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(folders "")
    foreach(source IN LISTS sources)
        get_source_file_property(own_options ${source} DIRECTORY ${target_dir} COMPILE_OPTIONS)
        get_source_file_property(generated ${source} DIRECTORY ${target_dir} GENERATED)
        if(NOT source MATCHES "\\.cpp$" OR own_options OR generated)
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
        get_filename_component(folder ${path} DIRECTORY)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT key IN_LIST folders)
            list(APPEND folders ${key})
            set(folder_name_${key} ${folder})
        endif()
        list(APPEND folder_sources_${key} ${source})
    endforeach()
    foreach(key IN LISTS folders)
        list(LENGTH folder_sources_${key} count)
        math(EXPR batches "(${count} + ${batch_size} - 1) / ${batch_size}")
        get_filename_component(folder_label ${folder_name_${key}} NAME)
        set(index 0)
        foreach(source IN LISTS folder_sources_${key})
            # Batches of even size: source i of n goes to batch i * batches / n.
            math(EXPR batch "${index} * ${batches} / ${count}")
            set_source_files_properties(${source} DIRECTORY ${target_dir}
                PROPERTIES UNITY_GROUP ${folder_label}_${batch})
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # A source included into a batch counts as a header to GCC, which then
    # warns about every test fixture in an unnamed namespace.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# Warnings for our own code only; third-party headers are included as system headers.
function(pelmora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# pelmora_tree_inputs(<result> <folder>... PATTERNS <glob>...): the files of
# the folders (and their subfolders) that match the patterns, and the folders
# themselves.  A step that depends on them runs again when one of those files
# changes, and when a file is added to or removed from a folder, which changes
# the folder's time: so it needs no run at every build to see new files.
function(pelmora_tree_inputs result)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PATTERNS")
    set(inputs "")
    foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
        set(globs "")
        foreach(pattern IN LISTS ARG_PATTERNS)
            list(APPEND globs ${folder}/${pattern})
        endforeach()
        file(GLOB_RECURSE files ${globs})
        file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
        list(APPEND inputs ${folder} ${files})
        foreach(entry IN LISTS entries)
            if(IS_DIRECTORY ${entry})
                list(APPEND inputs ${entry})
            endif()
        endforeach()
    endforeach()
    set(${result} ${inputs} PARENT_SCOPE)
endfunction()
