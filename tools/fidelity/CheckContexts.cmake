# Checks that tools/glyphset/contexts.txt and mark_uses.txt are what the tuning
# corpus gives: writes the corpus letters with kv_fidelity --letters, then has
# make_glyphset.py --contexts and --mark-uses compare. Run by the test glyphset.ContextsAreCurrent:
#   cmake -DFIDELITY=kv_fidelity -DFONT=... -DOUTLINES=... -DCORPUS=... -DLETTERS=OUT.tsv -DGLYPHSET=tools/glyphset -P CheckContexts.cmake
if(NOT EXISTS "${FONT}")
    message("the font package is not installed: nothing to check")
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${FIDELITY} --font ${FONT}
                        --outlines ${OUTLINES} --corpus ${CORPUS} --letters ${LETTERS}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kv_fidelity could not write the corpus letters (${result})")
endif()
execute_process(COMMAND /usr/bin/python3 make_glyphset.py --contexts ${LETTERS} --check
                WORKING_DIRECTORY ${GLYPHSET} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tools/glyphset/contexts.txt is not what the tuning corpus gives")
endif()
execute_process(COMMAND /usr/bin/python3 make_glyphset.py --mark-uses ${LETTERS} --check
                WORKING_DIRECTORY ${GLYPHSET} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tools/glyphset/mark_uses.txt is not what the tuning corpus gives")
endif()
