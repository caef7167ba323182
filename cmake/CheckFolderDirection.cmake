cmake_minimum_required(VERSION 3.25)
# Fails when a folder includes a header of a folder that it may not use.
#   cmake -DSOURCE_DIR=<tree> -DLIBRARY_FOLDERS=a,b,... -DPROGRAM_FOLDERS=x,y,... -P CheckFolderDirection.cmake
#
# The library's folders form a stack: each may include only itself and the
# folders listed before it.  The program's folders form a second stack above
# the whole library: each may include any library folder, itself and the
# program folders listed before it.
string(REPLACE "," ";" LIBRARY_FOLDERS "${LIBRARY_FOLDERS}")
string(REPLACE "," ";" PROGRAM_FOLDERS "${PROGRAM_FOLDERS}")

# The folders that a folder at that rank of that stack may include.
function(allowed_folders stack rank below result)
    math(EXPR last "${rank} + 1")
    list(SUBLIST stack 0 ${last} allowed)
    set(${result} ${below} ${allowed} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(folder IN LISTS LIBRARY_FOLDERS PROGRAM_FOLDERS)
    list(FIND LIBRARY_FOLDERS ${folder} rank)
    if(rank EQUAL -1)
        list(FIND PROGRAM_FOLDERS ${folder} rank)
        allowed_folders("${PROGRAM_FOLDERS}" ${rank} "${LIBRARY_FOLDERS}" allowed)
    else()
        allowed_folders("${LIBRARY_FOLDERS}" ${rank} "" allowed)
    endif()
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" used "${line}")
            list(FIND LIBRARY_FOLDERS ${used} used_library)
            list(FIND PROGRAM_FOLDERS ${used} used_program)
            if(used_library EQUAL -1 AND used_program EQUAL -1)
                continue() # not a folder of this tree
            endif()
            if(NOT used IN_LIST allowed)
                file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
                string(STRIP "${line}" line)
                string(APPEND faults "  ${where}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the folder order (${LIBRARY_FOLDERS}, then ${PROGRAM_FOLDERS}):\n${faults}")
endif()
