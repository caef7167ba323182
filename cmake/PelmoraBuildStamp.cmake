# The build stamp of a library: the date and time at which it was last
# linked, in a small unit of its own.
#
# The unit is written and compiled just before the library links, and only
# then: a build that changes nothing in the library neither stamps nor relinks
# it, and a build that changes anything in it carries a new stamp.  The
# compiler cache never sees the unit, so it cannot hand back an old stamp.
function(pelmora_build_stamp target)
    set(stamp_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(stamp_source ${stamp_dir}/${target}BuildStamp.cpp)
    set(stamp_object ${stamp_dir}/${target}BuildStamp.o)
    file(MAKE_DIRECTORY ${stamp_dir})
    get_target_property(position_independent ${target} POSITION_INDEPENDENT_CODE)
    set(pic_option)
    if(position_independent)
        set(pic_option ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
    endif()
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${stamp_source} -P ${PELMORA_BUILD_STAMP_SCRIPT}
        COMMAND ${CMAKE_CXX_COMPILER} ${pic_option} -c ${stamp_source} -o ${stamp_object}
        COMMENT "Stamping ${target}"
        VERBATIM)
    # The object is made by the step above, inside the link's own command:
    # named as a link option, it is linked without becoming an input the
    # build would have to make beforehand.
    target_link_options(${target} PRIVATE ${stamp_object})
endfunction()

set(PELMORA_BUILD_STAMP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WriteBuildStamp.cmake)
