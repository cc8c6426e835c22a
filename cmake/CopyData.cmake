# Copies the installation data (settings/, obr/, ponuky/) beside the program.
# file(COPY) skips files whose copy has the same time stamp, so what the program
# wrote there itself (logs, user data, saved quotes) is left alone.
foreach(sub settings obr ponuky)
    if(EXISTS ${SRC}/${sub})
        file(COPY ${SRC}/${sub} DESTINATION ${DST})
    endif()
endforeach()
