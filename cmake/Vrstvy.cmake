# One static library a layer. A layer sees the headers of its own folders and
# of the layers it links, nothing above: each folder is exposed through a link
# in a folder of the layer's own, so "print/x.h" is found from engine/ only if
# engine linked print, and an upward include fails to build.
#
# fumora_vrstva(NAME FOLDERS folder... [DEPENDS layer...] [QT component...])
function(fumora_vrstva name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS;QT" ${ARGN})
    set(koren ${CMAKE_BINARY_DIR}/vrstvy/${name})
    file(MAKE_DIRECTORY ${koren})
    add_library(fumora_${name} STATIC)
    foreach(folder ${ARG_FOLDERS})
        get_filename_component(rodic ${koren}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${rodic})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${koren}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(fumora_${name} PUBLIC ${koren})
    foreach(nizsia ${ARG_DEPENDS})
        target_link_libraries(fumora_${name} PUBLIC fumora_${nizsia})
    endforeach()
    foreach(komponent ${ARG_QT})
        target_link_libraries(fumora_${name} PUBLIC Qt6::${komponent})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY FUMORA_VRSTVY ${name})
    set_property(GLOBAL PROPERTY FUMORA_VRSTVA_${name}_DEPENDS "${ARG_DEPENDS}")
    set_property(GLOBAL PROPERTY FUMORA_VRSTVA_${name}_FOLDERS "${ARG_FOLDERS}")
endfunction()

# Writes the layers, their folders and their allowed lower layers, one line a
# layer ("engine: engine -> okna"), for the test that checks every include.
function(fumora_zapis_vrstvy subor)
    get_property(vrstvy GLOBAL PROPERTY FUMORA_VRSTVY)
    set(text "")
    foreach(name ${vrstvy})
        get_property(folders GLOBAL PROPERTY FUMORA_VRSTVA_${name}_FOLDERS)
        get_property(depends GLOBAL PROPERTY FUMORA_VRSTVA_${name}_DEPENDS)
        string(REPLACE ";" " " folders "${folders}")
        string(REPLACE ";" " " depends "${depends}")
        string(APPEND text "${name}: ${folders} -> ${depends}\n")
    endforeach()
    file(WRITE ${subor} "${text}")
endfunction()
