# The two deliverables and the direction of their dependency.
#
# Arvola may include only its own folders: its include path is a folder of
# links to exactly those folders, so an include of a program header from the
# library fails to compile.  The program sees the whole source tree.

function(pelmora_setup_arvola target folders)
    set(include_root ${CMAKE_BINARY_DIR}/arvola-include)
    file(REMOVE_RECURSE ${include_root})
    file(MAKE_DIRECTORY ${include_root})
    foreach(folder IN LISTS folders)
        if(EXISTS ${CMAKE_SOURCE_DIR}/${folder})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
        endif()
    endforeach()

    target_include_directories(${target} PUBLIC ${include_root} ${CMAKE_CURRENT_BINARY_DIR}/generated)
    target_compile_definitions(${target} PUBLIC
        PELMORA_VERSION="${PROJECT_VERSION}"
        QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
    target_link_libraries(${target} PUBLIC
        Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::SerialPort Qt5::Concurrent
        pelmora_occt Threads::Threads)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/ArvolaPch.h)
    pelmora_tsan_sees_qt(${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
        BUILD_RPATH "$ORIGIN")
    pelmora_warnings(${target})
endfunction()

function(pelmora_setup_program core program)
    target_include_directories(${core} PUBLIC ${CMAKE_SOURCE_DIR})
    # Arvola brings the Qt modules it uses itself; these are the program's own.
    target_link_libraries(${core} PUBLIC Arvola
        Qt5::Charts Qt5::WebSockets Qt5::WebChannel Qt5::OpenGL)
    target_precompile_headers(${core} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/ProgramPch.h)
    pelmora_warnings(${core})

    target_link_libraries(${program} PRIVATE ${core})
    set_target_properties(${program} PROPERTIES BUILD_RPATH "$ORIGIN")
    pelmora_warnings(${program})
endfunction()
